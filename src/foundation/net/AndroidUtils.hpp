#pragma once
#include <string>

namespace Tarnwick {

/// The phone platform's folder, version and permission services. Desktop builds have no phone
/// activity, so they answer as a phone without one does: the data folder, version 0, no
/// permission, and nothing to open.
class AndroidUtils {
public:
    /// The app's internal files folder; here the world's data folder.
    static std::string GetInternalDataPath();
    static int GetRunningSDK() { return 0; }
    static bool HasWritePermission() { return false; }
    static void RequestWritePermission();
    static void StartAndroidSettings() {}
};

}  // namespace Tarnwick
