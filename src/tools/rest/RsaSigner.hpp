#pragma once
#include <string>
#include <string_view>

namespace zorbly {

/// Signs with the private RSA key of a PKCS #12 key file: RSA PKCS #1 v1.5 over SHA-256.
struct RsaSigner {
    /// The signature bytes; empty when the file does not open with the password, holds no RSA
    /// key, or the signing fails. `error` then says why, in words that never quote the key.
    static std::string signSha256(std::string_view keyFile, std::string_view password, std::string_view data,
                                  std::string& error);
};

}  // namespace zorbly
