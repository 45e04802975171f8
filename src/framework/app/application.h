#pragma once

#include "framework/core/singleton.h"
#include "framework/util/string.h"

namespace App {

/// The root of the application classes: a name and whether it is open.
class Application {
  PUMO_SINGLETON(Application);

 public:
  virtual ~Application() = default;

  virtual bool Open() {
    m_open = true;
    return true;
  }
  virtual void Close() { m_open = false; }
  bool IsOpen() const { return m_open; }

  virtual void Exit() {}
  virtual void Run() {}

 protected:
  Util::String m_companyName = "Company";
  Util::String m_appName = "Application";
  Util::String m_titleId = "Title";
  Util::String m_version = "1.00";

 private:
  bool m_open = false;
};

}  // namespace App
