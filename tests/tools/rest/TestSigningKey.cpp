/*
 * Makes an RSA key pair, wraps it with a self-signed certificate into PKCS #12 bytes kept as
 * base64, and checks signatures with that same pair. The constructor does this work once, start to
 * end, so a finished object has both the pair and the encoded file and neither changes afterwards.
 * A failed key or file throws, so no half-made key reaches a caller.
 */
#include "tools/rest/TestSigningKey.hpp"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <stdexcept>

#include "config/Base64.hpp"

namespace zorbly::testing {

struct TestSigningKey::Key {
    EVP_PKEY* pair = nullptr;
    ~Key() { EVP_PKEY_free(pair); }
};

namespace {

X509* selfSignedCertificate(EVP_PKEY* key) {
    X509* cert = X509_new();
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1,
                               -1, 0);
    // Issuer equal to subject makes it self-signed. The name, dates and key must be in place
    // before the signing below, which covers them.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    return cert;
}

std::string keyFileOf(EVP_PKEY* key) {
    X509* cert = selfSignedCertificate(key);
    PKCS12* file = PKCS12_create(TestSigningKey::password, "test", key, cert, nullptr, 0, 0, 0, 0, 0);
    X509_free(cert);
    if (!file) throw std::runtime_error("could not make the test key file");
    // Given a null pointer, i2d_PKCS12 allocates the buffer itself, so the bytes are copied out
    // and then released with OPENSSL_free.
    unsigned char* bytes = nullptr;
    const int length = i2d_PKCS12(file, &bytes);
    PKCS12_free(file);
    std::string der(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    OPENSSL_free(bytes);
    return der;
}

}  // namespace

const TestSigningKey& TestSigningKey::shared() {
    static const TestSigningKey key;
    return key;
}

TestSigningKey::TestSigningKey() : key_(std::make_unique<Key>()) {
    key_->pair = EVP_RSA_gen(2048);
    if (!key_->pair) throw std::runtime_error("could not make the test key");
    keyFileBase64_ = base64::encode(keyFileOf(key_->pair));
}

TestSigningKey::~TestSigningKey() = default;

bool TestSigningKey::verifies(std::string_view data, std::string_view signature) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool good =
        EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key_->pair) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(context);
    return good;
}

}  // namespace zorbly::testing
