/*
 * Makes the server's own TLS key and certificate when the data folder lacks either, and computes
 * the thumbprint of a certificate file. EnsureSelfSignedCertificate generates the key, has
 * SelfSigned build and sign a certificate for it, and stores both through WriteFile. Keys,
 * certificates, extensions and files are held in unique_ptr, so they are released when Fail throws
 * halfway.
 */
#include "server/ops/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace Quibblix::Server {

namespace fs = std::filesystem;

namespace {

template <auto Free>
struct Freer {
    template <class T>
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION_free>>;
using File = std::unique_ptr<FILE, Freer<std::fclose>>;

[[noreturn]] void Fail(const char* what)
{
    throw std::runtime_error(std::string("certificate: ") + what);
}

void AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    // X509_add_ext stores a copy, so the extension made here is still freed by its unique_ptr; -1
    // appends it after the others.
    if (!extension || !X509_add_ext(certificate, extension.get(), -1))
        Fail("extension");
}

Certificate SelfSigned(EVP_PKEY* key)
{
    Certificate certificate(X509_new());
    if (!certificate)
        Fail("allocation");
    // The field counts from zero: 2 means X.509 version 3, the version that has extensions.
    X509_set_version(certificate.get(), 2);
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        Fail("random serial");
    serial[0] &= 0x7F; // a positive number
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // Starting a day back lets a client whose clock runs some hours slow accept a certificate made
    // just now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3650L * 24 * 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("quibblix-server"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key);
    AddExtension(certificate.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    // Signing comes last because the signature covers the fields and extensions set above.
    if (!X509_sign(certificate.get(), key, EVP_sha256()))
        Fail("signing");
    return certificate;
}

// Written beside its final name and renamed, so that a crash leaves no half-written file.
template <class Write>
void WriteFile(const fs::path& path, mode_t mode, Write write)
{
    // The temporary file is in the same folder, so the rename stays within one file system and
    // replaces the target in one step.
    const fs::path temporary = fs::path(path).concat(".new");
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0)
        Fail("cannot create a file in the data folder");
    File file(::fdopen(descriptor, "w"));
    // Until fdopen succeeds nothing owns the descriptor, so it is closed by hand; afterwards File
    // closes it.
    if (!file) {
        ::close(descriptor);
        Fail("cannot open a file in the data folder");
    }
    // fflush hands the stdio buffer to the kernel and fsync then puts it on the disk; in the other
    // order fsync would miss the buffered bytes.
    if (!write(file.get()) || std::fflush(file.get()) != 0 || ::fsync(descriptor) != 0)
        Fail("cannot write a file in the data folder");
    file.reset();
    fs::rename(temporary, path);
}

} // namespace

CertificateFiles EnsureSelfSignedCertificate(const fs::path& dataFolder)
{
    const CertificateFiles files{dataFolder / "server.crt", dataFolder / "server.key"};
    if (fs::exists(files.Certificate) && fs::exists(files.Key))
        return files;
    const Key key(EVP_EC_gen("P-256"));
    if (!key)
        Fail("key generation");
    const Certificate certificate = SelfSigned(key.get());
    // On a first start the key goes first: a crash before the certificate is in place leaves the
    // pair incomplete, and the next start makes both again.
    WriteFile(files.Key, 0600, [&](FILE* file) {
        // No cipher is given, so the key is stored unencrypted and loads without a passphrase; the
        // 0600 mode is what keeps other users out.
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    WriteFile(files.Certificate, 0644, [&](FILE* file) { return PEM_write_X509(file, certificate.get()) == 1; });
    return files;
}

std::string CertificateThumbprint(const fs::path& certificateFile)
{
    const File file(std::fopen(certificateFile.c_str(), "r"));
    if (!file)
        Fail("cannot read the certificate file");
    const Certificate certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr));
    if (!certificate)
        Fail("no certificate in the file");
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!X509_digest(certificate.get(), EVP_sha1(), digest, &length))
        Fail("digest");
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: the byte 0xA7 gives "A7", and the 20 bytes of SHA-1 give
        // 40 digits.
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 15];
    }
    return text;
}

} // namespace Quibblix::Server
