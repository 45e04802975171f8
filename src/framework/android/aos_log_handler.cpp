/*
 * Forwards each text to the activity as a "log" request with the value 0.
 */
#include "framework/android/aos_log_handler.h"

#include "platform/host/activity.h"

namespace AOS {

PUMO_REGISTER(AOSLogHandler);

void AOSLogHandler::log(const Util::String& text) { Host::activity().request("log", 0, text); }

}  // namespace AOS
