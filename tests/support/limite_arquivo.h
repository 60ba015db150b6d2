// A file size limit for the running test, as a full disk behaves: writes past it fail with EFBIG instead of
// killing the process (SIGXFSZ ignored). The previous limit comes back when it goes out of scope.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace kembra::teste {

class LimiteArquivo {
public:
    explicit LimiteArquivo(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit novo = antes_;
        novo.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &novo);
    }
    ~LimiteArquivo() { setrlimit(RLIMIT_FSIZE, &antes_); }
    LimiteArquivo(const LimiteArquivo&) = delete;
    LimiteArquivo& operator=(const LimiteArquivo&) = delete;

private:
    rlimit antes_{};
};

} // namespace kembra::teste
