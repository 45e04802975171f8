#pragma once

namespace Testing {

/// Whether the first thing that a client sends on that socket is a TLS handshake. Nothing is taken off the socket.
bool BeginsTls(int client);
/// Plays an https server whose certificate names 127.0.0.1, but is signed by itself. A client that puts up with that
/// gets a successful answer.
void AnswerSelfSigned(int client);

}  // namespace Testing
