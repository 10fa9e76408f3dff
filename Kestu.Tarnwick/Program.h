#pragma once

#include <QGuiApplication>

#include <memory>

namespace Kestu::Tarnwick {

// The entry point's steps.
class Program {
public:
    // Builds the application and runs it under the classic desktop lifetime; returns its exit
    // code.
    static int Main(int argc, char** argv);
    // Makes the Qt application with its App, the translations of the user's language, the Inter
    // typeface as default font and Qt's own diagnostics from warning upward.
    static std::unique_ptr<QGuiApplication> BuildApp(int& argc, char** argv);
};

} // namespace Kestu::Tarnwick
