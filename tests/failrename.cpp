// Loaded into the program under test (LD_PRELOAD): the rename numbered FAIL_RENAME (from 1) fails
// with EIO, as a disk that goes away part way through a batch makes it fail; every other rename
// goes through, so that what follows the fault can put things back. Root meets it too.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

int count = 0;

bool failsNow()
{
    const char* n = std::getenv("FAIL_RENAME");
    return n && ++count == std::atoi(n);
}

template <typename Function> Function* real(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (failsNow()) {
        errno = EIO;
        return -1;
    }
    return real<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat2(
    int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    if (failsNow()) {
        errno = EIO;
        return -1;
    }
    return real<int(int, const char*, int, const char*, unsigned)>("renameat2")(
        fromFolder, from, toFolder, to, flags);
}
