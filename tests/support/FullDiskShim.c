/* A full disk for tests, as a normal user: preloaded (LD_PRELOAD), this library makes writes to
 * files under one folder fail as they do when the file system has no space left. It is idle
 * until HOOP_FULL_DISK names that folder (an absolute path), so a test switches it on and off
 * with setenv, also for the programs it starts.
 *   HOOP_FULL_DISK_FREE  bytes a file there may hold (default 0): a write that would pass it
 *                        writes up to it, the next one fails with ENOSPC, as a disk filling up
 *   HOOP_FULL_DISK_AT    where the fault shows: "write" (default), "sync" (fsync and fdatasync
 *                        fail with ENOSPC, as on a network share) or "close" (close fails with
 *                        EIO after closing the file, as a lost share reports it)
 * Only the calls a program makes through the C library's entry points are seen: the standard
 * library's own stdio writes are not. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

/* Lets a test check that the shim is really loaded. */
int hoop_full_disk_shim_loaded = 1;

static void* next(const char* name)
{
    return dlsym(RTLD_NEXT, name);
}

static int onFullDisk(int fd, const char* at)
{
    const char* dir = getenv("HOOP_FULL_DISK");
    if (dir == NULL || dir[0] != '/') {
        return 0;
    }
    const char* mode = getenv("HOOP_FULL_DISK_AT");
    if (strcmp(mode != NULL && mode[0] != '\0' ? mode : "write", at) != 0) {
        return 0;
    }
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n < 0) {
        return 0;
    }
    path[n] = '\0';
    const size_t len = strlen(dir);
    return strncmp(path, dir, len) == 0 && (path[len] == '/' || path[len] == '\0');
}

/* How many of `count` bytes written at `offset` still fit; -1 with ENOSPC when none do. */
static ssize_t room(off_t offset, size_t count)
{
    const char* text = getenv("HOOP_FULL_DISK_FREE");
    const long long free = text != NULL ? atoll(text) : 0;
    if (count == 0) {
        return 0;
    }
    if ((long long)offset >= free) {
        errno = ENOSPC;
        return -1;
    }
    const long long left = free - (long long)offset;
    return (ssize_t)((long long)count < left ? (long long)count : left);
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    static ssize_t (*real)(int, const void*, size_t);
    if (real == NULL) {
        real = (ssize_t(*)(int, const void*, size_t))next("write");
    }
    if (onFullDisk(fd, "write")) {
        const ssize_t fits = room(lseek(fd, 0, SEEK_CUR), count);
        if (fits < 0) {
            return -1;
        }
        count = (size_t)fits;
    }
    return real(fd, buffer, count);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset)
{
    static ssize_t (*real)(int, const void*, size_t, off_t);
    if (real == NULL) {
        real = (ssize_t(*)(int, const void*, size_t, off_t))next("pwrite64");
    }
    if (onFullDisk(fd, "write")) {
        const ssize_t fits = room(offset, count);
        if (fits < 0) {
            return -1;
        }
        count = (size_t)fits;
    }
    return real(fd, buffer, count, offset);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    return pwrite64(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* parts, int n)
{
    static ssize_t (*real)(int, const struct iovec*, int);
    if (real == NULL) {
        real = (ssize_t(*)(int, const struct iovec*, int))next("writev");
    }
    if (onFullDisk(fd, "write") && n > 0) {
        /* The first part alone, through write(), keeps the accounting in one place. */
        return write(fd, parts[0].iov_base, parts[0].iov_len);
    }
    return real(fd, parts, n);
}

typedef int (*SyncFunction)(int);

static int faultOrSync(SyncFunction* real, const char* name, int fd)
{
    if (*real == NULL) {
        *real = (SyncFunction)next(name);
    }
    if (onFullDisk(fd, "sync")) {
        errno = ENOSPC;
        return -1;
    }
    return (*real)(fd);
}

int fsync(int fd)
{
    static SyncFunction real;
    return faultOrSync(&real, "fsync", fd);
}

int fdatasync(int fd)
{
    static SyncFunction real;
    return faultOrSync(&real, "fdatasync", fd);
}

int close(int fd)
{
    static int (*real)(int);
    if (real == NULL) {
        real = (int (*)(int))next("close");
    }
    const int fail = onFullDisk(fd, "close");
    const int result = real(fd);
    if (fail && result == 0) {
        errno = EIO;
        return -1;
    }
    return result;
}
