#pragma once

#include "framework/core/ref_count.h"

/// The base of the player record, of its lists and of a friend's entry.
class qvInfoObject : public Core::RefCount {
  PUMO_CLASS(qvInfoObject, Core::RefCount);

 protected:
  template <class Key, class Record>
  static Record* FindRecord(const Util::Map<Key, SmartPtr<Record>>& records, Key key) {
    const SmartPtr<Record>* found = records.Find(key);
    return found ? found->Get() : nullptr;
  }
};

/// The envelope of a request to an account service. The local account sends none.
class qvInfoRequest : public Core::RefCount {
  PUMO_CLASS(qvInfoRequest, Core::RefCount);

 public:
  int kind = -1;
  int value = 0;
  Util::String texts[4];
};
