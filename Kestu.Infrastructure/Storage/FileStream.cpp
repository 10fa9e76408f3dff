/*
 * Gathers small writes in a 4096-byte buffer and hands them to the IFileHandle in large blocks.
 * SyncToDevice and Close flush first, while CloseQuietly discards the buffer.
 */
#include "Kestu.Infrastructure/Storage/FileStream.h"

#include <cstring>

namespace Kestu::Infrastructure::Storage {

FileStream::FileStream(std::unique_ptr<IFileHandle> handle)
    : m_handle(std::move(handle)) {}

void FileStream::Write(std::string_view bytes) {
    // With 4000 bytes buffered, a 200-byte write flushes those 4000 and then buffers the 200. A
    // 5000-byte write flushes and then goes straight to the handle.
    if (m_used + bytes.size() > BufferSize) {
        Flush();
        if (bytes.size() >= BufferSize) {
            m_handle->Write(bytes.data(), bytes.size());
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
}

void FileStream::Flush() {
    if (m_used == 0)
        return;
    m_handle->Write(m_buffer.data(), m_used);
    m_used = 0;
}

void FileStream::SyncToDevice() {
    Flush();
    m_handle->SyncToDevice();
}

void FileStream::Close() {
    if (m_closed)
        return;
    Flush();
    m_closed = true;
    m_handle->Close();
}

void FileStream::CloseQuietly() noexcept {
    if (m_closed)
        return;
    m_closed = true;
    m_used = 0;
    try {
        m_handle->Close();
    } catch (...) {
    }
}

} // namespace Kestu::Infrastructure::Storage
