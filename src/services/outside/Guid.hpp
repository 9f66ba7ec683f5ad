#pragma once
#include <string>

namespace zorbly {

/// A new random identifier in its 36-character hyphenated lower-case form, from the machine's
/// entropy rather than any game stream: identifiers must differ between installations.
std::string newGuidText();

}  // namespace zorbly
