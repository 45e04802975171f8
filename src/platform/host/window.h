#pragma once

namespace Engine {
class Application;
}

namespace Host {

/// Opens a window and runs the application in it until it ends, the window is closed, or SIGINT or SIGTERM arrives.
/// Gives the process's exit code; without a display or OpenGL ES 2 that is a failure, after one logged line.
int runInWindow(Engine::Application& application);

}  // namespace Host
