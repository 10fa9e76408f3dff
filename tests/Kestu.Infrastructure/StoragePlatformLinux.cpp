// Linux: the file system's immutable attribute (chattr +i), the XDG data folder, the inode.
#include "StorageTestSupport.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kestu::Infrastructure::Testing {

// Opens the path read-only only to obtain a descriptor for ioctl. It reads the flags, sets or
// clears just the immutable bit, and writes the flags back. It returns false if the open or either
// ioctl fails, which also happens without the privilege that changing this flag needs.
bool SetImmutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

void SetDataHome(const QString& folder) {
    // Changes the environment of this process only, and affects only code that reads the variable
    // afterwards.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
}

// Joins the device number, the inode number and the mode in octal with colons, and returns empty
// if lstat fails. lstat identifies a symbolic link itself, not its target.
QByteArray FileIdentity(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QByteArray::number(quint64(status.st_dev)) + ':' +
           QByteArray::number(quint64(status.st_ino)) + ':' +
           QByteArray::number(quint32(status.st_mode), 8);
}

} // namespace Kestu::Infrastructure::Testing
