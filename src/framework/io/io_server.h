#pragma once

#include "framework/core/smart_ptr.h"
#include "framework/io/assign_registry.h"
#include "framework/io/stream.h"

namespace IO {

/// Keeps the assign registry alive, and sets it up if nobody has: resource names resolve while this server exists.
class IoServer : public Core::RefCount {
  PUMO_CLASS(IoServer, Core::RefCount);
  PUMO_SINGLETON(IoServer);

 public:
  IoServer();

  /// A closed stream on the file that the URI names.
  SmartPtr<Stream> CreateStream(const URI& uri) const;

 private:
  SmartPtr<AssignRegistry> m_assignRegistry;
};

}  // namespace IO
