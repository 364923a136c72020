#pragma once

#include <filesystem>
#include <string>

namespace Quibblix::Server {

struct CertificateFiles {
    std::filesystem::path Certificate;
    std::filesystem::path Key;
};

// The data folder's own certificate and key (server.crt, server.key), made on the first start:
// a self-signed P-256 certificate for localhost, 127.0.0.1 and ::1, valid ten years; the key file
// is readable by its owner only. A pair left incomplete is made again. Throws on failure.
CertificateFiles EnsureSelfSignedCertificate(const std::filesystem::path& dataFolder);

// The SHA-1 thumbprint of a PEM certificate's DER form, as 40 upper-case hexadecimal digits (the
// form a client pins). Throws when the file holds no certificate.
std::string CertificateThumbprint(const std::filesystem::path& certificateFile);

} // namespace Quibblix::Server
