#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace zorbly::testing {

/// A service account's key made for one test run: an RSA key with a self-signed certificate in a
/// PKCS #12 file under a password, and a check of signatures against its public half.
class TestSigningKey {
public:
    static constexpr const char* password = "test-key-password";

    /// Made once per test program: making an RSA key takes a moment.
    static const TestSigningKey& shared();

    TestSigningKey();
    ~TestSigningKey();
    TestSigningKey(const TestSigningKey&) = delete;
    TestSigningKey& operator=(const TestSigningKey&) = delete;

    /// The key file as standard base64.
    const std::string& keyFileBase64() const { return keyFileBase64_; }
    /// True when `signature` is an RSA PKCS #1 v1.5 signature of SHA-256 over `data` by this key.
    bool verifies(std::string_view data, std::string_view signature) const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
    std::string keyFileBase64_;
};

}  // namespace zorbly::testing
