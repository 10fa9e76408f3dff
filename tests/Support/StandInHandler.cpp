// Windows: what the stand-in opener registers as the handler of the addresses it takes over.
//   kestu_stand_in_handler <folder> <exit status, or -1 to wait until it is ended> <address>
// Appends the address (UTF-8) to <folder>\addresses and then its process id to <folder>\pids, one
// a line, and exits with the status or waits.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

bool Append(const std::wstring& path, const std::string& line) {
    const HANDLE file =
        CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool done = WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr) &&
                      written == line.size();
    CloseHandle(file);
    return done;
}

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string utf8(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}

// As long as the Linux stand-in's `sleep`: ended by the stand-in long before.
constexpr DWORD HangMilliseconds = 600'000;

} // namespace

int main() {
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 4)
        return 2;
    const std::wstring folder = arguments[1];
    const int status = _wtoi(arguments[2]);
    if (!Append(folder + L"\\addresses", Utf8(arguments[3]) + '\n') ||
        !Append(folder + L"\\pids", std::to_string(GetCurrentProcessId()) + '\n'))
        return 2;
    if (status < 0)
        Sleep(HangMilliseconds);
    return status < 0 ? 0 : status;
}
