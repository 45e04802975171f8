#pragma once

#include <string>

namespace Testing {

/// Whether the first thing that a client sends on that socket is a TLS handshake. Nothing is taken off the socket.
bool BeginsTls(int client);
/// Plays an https server whose certificate names 127.0.0.1, but is signed by itself. A client that puts up with that
/// gets its own request back as the body of a successful answer, in two pieces.
void AnswerSelfSigned(int client);
/// That certificate as PEM text, for a client that is to trust it.
std::string SelfSignedCertificate();

}  // namespace Testing
