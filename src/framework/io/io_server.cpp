/*
 * Takes over the assign registry that already exists, or creates and sets up one, and turns a URI
 * into a closed file stream that carries that URI.
 */
#include "framework/io/io_server.h"

#include "framework/io/file_stream.h"

namespace IO {

PUMO_REGISTER(IO::IoServer);

IoServer::IoServer() {
  if (AssignRegistry::Instance()) {
    m_assignRegistry = AssignRegistry::Instance();
  } else {
    m_assignRegistry = AssignRegistry::Create();
    m_assignRegistry->Setup();
  }
}

SmartPtr<Stream> IoServer::CreateStream(const URI& uri) const {
  SmartPtr<Stream> stream = FileStream::ForFile(uri.GetHostAndLocalPath());
  stream->SetURI(uri);
  return stream;
}

}  // namespace IO
