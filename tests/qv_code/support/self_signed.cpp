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
auto Own(Object* object, void (*release)(Object*)) {
  if (!object) std::abort();
  return std::unique_ptr<Object, void (*)(Object*)>(object, release);
}

void UseNewCertificate(SSL_CTX* context) {
  constexpr long kHour = 3600;
  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  SSL_CTX_use_certificate(context, certificate.get());
  SSL_CTX_use_PrivateKey(context, key.get());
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
  UseNewCertificate(context.get());
  const auto connection = Own(SSL_new(context.get()), SSL_free);
  SSL_set_fd(connection.get(), client);

  char request[1024];
  if (SSL_accept(connection.get()) != 1 || SSL_read(connection.get(), request, sizeof request) <= 0) return;
  constexpr std::string_view kAnswer = "HTTP/1.0 200 OK\r\nContent-Length: 6\r\n\r\nforged";
  SSL_write(connection.get(), kAnswer.data(), static_cast<int>(kAnswer.size()));
}

}  // namespace Testing
