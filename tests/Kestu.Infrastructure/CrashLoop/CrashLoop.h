#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace Kestu::Infrastructure::Testing {

// What a crash loop saw.
struct CrashLoopResult {
    int Kills = 0;
    int Light = 0;        // kills after which the file held "Light"
    int Dark = 0;         // ... "Dark"
    int MidWrite = 0;     // kills that left a temporary file behind (killed during an attempt)
    QStringList Failures; // one line per kill after which the file was not one complete value
};

// Starts the alternating saver on `file` `kills` times and kills it with SIGKILL at a random
// instant (up to `maxDelay` after its first save); after every kill the file must hold exactly
// one complete JSON string, "Light" or "Dark". Temporary files left by a kill are removed.
CrashLoopResult RunCrashLoop(const QString& saverPath, const QString& file, int kills,
                             std::chrono::microseconds maxDelay);

} // namespace Kestu::Infrastructure::Testing
