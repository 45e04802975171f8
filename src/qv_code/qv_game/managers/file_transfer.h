#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

/// Ends the name of a file that is still being downloaded.
inline constexpr std::string_view kPartialFileSuffix = ".temp";

struct TransferResult {
  bool succeeded = false;
  std::string error;  ///< Empty too for a transfer that was cancelled.
};

/// Fetches an http or https address into a file whose folder exists. It blocks, on any thread, until it is done, the
/// line has stalled for some seconds, or `cancelled` is set. The file appears whole or not at all.
TransferResult TransferFile(const std::string& url, const std::string& path, const std::atomic<bool>& cancelled);

struct PostResult {
  int errorCode = 0;  ///< The transfer library's; 0 is success.
  std::string answer;
};

/// Sends a body to an https address whose certificate is in order, and blocks until the answer is there.
/// `trustedCertificates` names a PEM file that takes the place of the system's.
PostResult PostSecurely(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
                        const std::string& trustedCertificates = {});
