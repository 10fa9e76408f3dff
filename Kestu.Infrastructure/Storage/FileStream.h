#pragma once

#include "Kestu.Infrastructure/Storage/FileSystem.h"

#include <array>
#include <memory>
#include <string_view>

namespace Kestu::Infrastructure::Storage {

// A writable byte stream on an open file with a 4096-byte buffer. Errors of the file are thrown
// as FileError. The destructor closes the file without flushing the buffer.
class FileStream {
public:
    static constexpr std::size_t BufferSize = 4096;

    explicit FileStream(std::unique_ptr<IFileHandle> handle);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    void Write(std::string_view bytes);
    // Hands the buffered bytes to the operating system.
    void Flush();
    // Flushes, then forces the file's data onto the storage device.
    void SyncToDevice();
    // Flushes and closes; a second call does nothing.
    void Close();
    // Closes without flushing and ignores errors; for a stream whose content is being discarded.
    void CloseQuietly() noexcept;

private:
    std::unique_ptr<IFileHandle> m_handle;
    std::array<char, BufferSize> m_buffer;
    std::size_t m_used = 0;
    bool m_closed = false;
};

} // namespace Kestu::Infrastructure::Storage
