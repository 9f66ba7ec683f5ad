/*
 * Turns a password-protected key file into an RSA signature through OpenSSL. The key is extracted
 * first and signing runs only if that worked; both steps report through the same error string and
 * return an empty result on failure. Owning pointers hold the OpenSSL objects, so an early return
 * releases them.
 */
#include "tools/rest/RsaSigner.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

namespace zorbly {

namespace {

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Pkcs12Ptr = std::unique_ptr<PKCS12, Freer<PKCS12, PKCS12_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Freer<X509, X509_free>>;
using ContextPtr = std::unique_ptr<EVP_MD_CTX, Freer<EVP_MD_CTX, EVP_MD_CTX_free>>;

void freeChain(STACK_OF(X509) * chain) { sk_X509_pop_free(chain, X509_free); }

/// The private key of the file, or none with `error` set.
KeyPtr privateKeyOf(std::string_view keyFile, std::string_view password, std::string& error) {
    // d2i_PKCS12 advances the pointer it is given, so it gets a local one.
    const auto* bytes = reinterpret_cast<const unsigned char*>(keyFile.data());
    Pkcs12Ptr file(d2i_PKCS12(nullptr, &bytes, static_cast<long>(keyFile.size())));
    if (!file) {
        error = "the key file is not a PKCS #12 file";
        return nullptr;
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    // PKCS12_parse needs a null-terminated string, which a string_view does not promise.
    const std::string passwordText(password);
    const bool opened = PKCS12_parse(file.get(), passwordText.c_str(), &key, &cert, &chain) == 1;
    // Ownership is taken before the result is checked, so anything the parse handed out is
    // released on failure too.
    CertPtr heldCert(cert);
    freeChain(chain);
    KeyPtr heldKey(key);
    if (!opened) {
        error = "the key file does not open with its password";
        return nullptr;
    }
    if (!heldKey || EVP_PKEY_base_id(heldKey.get()) != EVP_PKEY_RSA) {
        error = "the key file holds no private RSA key";
        return nullptr;
    }
    return heldKey;
}

std::string sign(EVP_PKEY& key, std::string_view data, std::string& error) {
    ContextPtr context(EVP_MD_CTX_new());
    std::size_t length = 0;
    const auto* input = reinterpret_cast<const unsigned char*>(data.data());
    // RSA keys sign with PKCS #1 v1.5 padding unless told otherwise.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, &key) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, input, data.size()) != 1) {
        error = "the signature could not be made";
        return {};
    }
    // The call without a buffer gave an upper bound, 256 bytes for a 2048-bit key; the second call
    // writes the real length, to which the string is then cut.
    std::string signature(length, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, input,
                       data.size()) != 1) {
        error = "the signature could not be made";
        return {};
    }
    signature.resize(length);
    return signature;
}

}  // namespace

std::string RsaSigner::signSha256(std::string_view keyFile, std::string_view password, std::string_view data,
                                  std::string& error) {
    error.clear();
    KeyPtr key = privateKeyOf(keyFile, password, error);
    std::string signature = key ? sign(*key, data, error) : std::string();
    // OpenSSL queues errors per thread, and entries left behind could be mistaken for the failure
    // of a later, unrelated call.
    ERR_clear_error();
    return signature;
}

}  // namespace zorbly
