/*
 * Answers one HTTP request over TLS on a connected socket, with a self-signed certificate made in
 * memory. Key and certificate are built on first use and shared by all connections and by the PEM
 * export, so a client that trusts the exported text meets that very certificate. BeginsTls only
 * peeks, which leaves the handshake whole for SSL_accept. The socket is still open afterwards, and
 * closing it is up to the caller.
 */
#include "qv_code/support/self_signed.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Testing {
namespace {

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

template <class Object>
Owned<Object> Own(Object* object, void (*release)(Object*)) {
  // A failed allocation ends the process here, so callers use the result unchecked.
  if (!object) std::abort();
  return {object, release};
}

struct Identity {
  Identity() {
    constexpr long kHour = 3600;
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are one name, and the certificate is signed with the key it certifies.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
  }

  Owned<EVP_PKEY> key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Owned<X509> certificate = Own(X509_new(), X509_free);
};

const Identity& TheIdentity() {
  // Built once, even if several connection threads get here together.
  static const Identity identity;
  return identity;
}

/// The head, and as much of a body as that announces. Empty if the client hangs up first.
std::string ReadRequest(SSL* connection) {
  std::string request;
  // Grows the request by one byte and reads into it. After a failed read the spare zero byte is
  // still there, but both callers then drop the whole request.
  const auto readByte = [&] { return SSL_read(connection, &request.append(1, '\0').back(), 1) == 1; };
  while (!request.ends_with("\r\n\r\n")) {
    if (!readByte()) return {};
  }
  constexpr std::string_view kLength = "Content-Length: ";
  const size_t at = request.find(kLength);
  // The length is read once, before the body is appended: "Content-Length: 5" means five more
  // bytes, and no such header means none.
  for (int left = at == request.npos ? 0 : std::atoi(&request[at + kLength.size()]); left > 0; --left) {
    if (!readByte()) return {};
  }
  return request;
}

void Send(SSL* connection, const std::string& bytes) {
  SSL_write(connection, bytes.data(), static_cast<int>(bytes.size()));
}

/// For the calling thread, since a client that has turned the certificate down hangs up at once.
void IgnoreBrokenPipes() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

bool BeginsTls(int client) {
  char first = 0;
  return recv(client, &first, 1, MSG_PEEK) == 1 && first == SSL3_RT_HANDSHAKE;
}

void AnswerSelfSigned(int client) {
  IgnoreBrokenPipes();
  const auto context = Own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_use_certificate(context.get(), TheIdentity().certificate.get());
  SSL_CTX_use_PrivateKey(context.get(), TheIdentity().key.get());
  const auto connection = Own(SSL_new(context.get()), SSL_free);
  SSL_set_fd(connection.get(), client);

  const std::string request = SSL_accept(connection.get()) == 1 ? ReadRequest(connection.get()) : "";
  if (request.empty()) return;
  const size_t half = request.size() / 2;
  Send(connection.get(),
       "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(request.size()) + "\r\n\r\n" + request.substr(0, half));
  Send(connection.get(), request.substr(half));
}

std::string SelfSignedCertificate() {
  const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free_all);
  PEM_write_bio_X509(memory.get(), TheIdentity().certificate.get());
  char* text = nullptr;
  // The text still belongs to the BIO, so the string copies it before the BIO is freed.
  const long size = BIO_get_mem_data(memory.get(), &text);
  return {text, static_cast<size_t>(size)};
}

}  // namespace Testing
