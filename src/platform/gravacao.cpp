/*
 * Writes a file atomically: bytes go to a hidden, randomly named temporary file in the
 * destination's folder (or a given one), which replaces the destination by rename only after being
 * flushed, synced and size-checked. GravacaoAtomica moves from Nova through Aberta and Terminada
 * to Confirmada; any failure records its first reason, logs it and cancels, which deletes the
 * temporary file, as does destruction before confirma. limpaTemporariosAntigos removes day-old
 * leftovers once per folder per process, and gravaArquivo does the whole sequence in one call.
 */
#include "gravacao.h"

#include "diario.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kembra {

namespace {

// Data is buffered until at least this many bytes are pending, then written in one go.
constexpr qsizetype kBloco = 64 * 1024;
// A temporary file untouched this long (seconds) belongs to no live run.
constexpr qint64 kIdadeSobra = 24 * 60 * 60;

bool sincroniza(int descritor) {
#ifdef Q_OS_WIN
    return _commit(descritor) == 0;
#else
    // A file system that cannot sync (a pipe, some FUSE mounts) says EINVAL: nothing to wait for.
    return ::fsync(descritor) == 0 || errno == EINVAL;
#endif
}

// The rename lives in the folder: without syncing it a power cut may bring the old name back.
void sincronizaPasta(const QString& pasta) {
#ifdef Q_OS_WIN
    Q_UNUSED(pasta);
#else
    const int d = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return;
    ::fsync(d);
    ::close(d);
#endif
}

std::filesystem::path caminhoNativo(const QString& q) {
    return std::filesystem::path(q.toStdU16String());
}

} // namespace

GravacaoAtomica::GravacaoAtomica(const QString& destino, const QString& pastaTemporaria)
    : destino_(destino), pastaTemporaria_(pastaTemporaria) {
    // A link is followed, so the file it points at is replaced and the link stays.
    const QFileInfo info(destino);
    if (info.isSymLink()) destino_ = info.symLinkTarget();
}

GravacaoAtomica::~GravacaoAtomica() {
    // Anything not confirmed is cancelled, so a destroyed object leaves no temporary file.
    if (estado_ != Estado::Confirmada) cancela();
}

bool GravacaoAtomica::falha(const QString& motivo) {
    // Only the first reason is kept and logged; later failures just cancel again.
    if (erro_.isEmpty()) {
        erro_ = motivo.isEmpty() ? QStringLiteral("erro de gravação") : motivo;
        anota(QStringLiteral("Falha ao gravar %1: %2").arg(QFileInfo(destino_).fileName(), erro_));
    }
    cancela();
    return false;
}

bool GravacaoAtomica::abre() {
    if (estado_ != Estado::Nova) return !falhou() && estado_ == Estado::Aberta;
    if (destino_.isEmpty()) return falha(QStringLiteral("Arquivo de destino não informado."));
    const QFileInfo info(destino_);
    if (info.isDir())
        return falha(QStringLiteral("\"%1\" é uma pasta.").arg(QDir::toNativeSeparators(destino_)));
    const QString pasta = pastaTemporaria_.isEmpty() ? info.absolutePath() : pastaTemporaria_;
    limpaTemporariosAntigos(pasta);
    // Up to 16 random names; only a name already taken is retried, any other open error stops at
    // once.
    for (int tentativa = 0; tentativa < 16; ++tentativa) {
        const QString nome = QStringLiteral("/.kembra_%1.tmp")
                                 .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        arquivo_.setFileName(pasta + nome);
        // NewOnly never opens an existing file, and Unbuffered makes each write reach the OS, so
        // descarrega sees its errors.
        if (arquivo_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            estado_ = Estado::Aberta;
            return true;
        }
        if (arquivo_.exists()) continue;
        break;
    }
    erro_ = arquivo_.errorString();
    // Cleared so cancela cannot remove a file of that name that this object never created.
    arquivo_.setFileName(QString());
    return falha(erro_);
}

bool GravacaoAtomica::descarrega() {
    const char* p = buffer_.constData();
    qint64 resta = buffer_.size();
    while (resta > 0) {
        // A short count is followed by a call that reports why (disk full, file size limit).
        const qint64 n = arquivo_.write(p, resta);
        if (n <= 0) return falha(arquivo_.errorString());
        p += n;
        resta -= n;
        gravados_ += n;
    }
    buffer_.clear();
    return true;
}

bool GravacaoAtomica::grava(QByteArrayView dados) {
    if (estado_ != Estado::Aberta) return false;
    buffer_.append(dados);
    // Example: small chunks accumulate until 64 KiB are pending; a single 100 KiB chunk is written
    // at once.
    return buffer_.size() < kBloco || descarrega();
}

bool GravacaoAtomica::termina() {
    if (estado_ == Estado::Terminada) return true;
    if (estado_ != Estado::Aberta) return false;
    if (!descarrega()) return false;
    // Synced before closing, so the data is on disk before the rename can expose it.
    if (!sincroniza(arquivo_.handle())) return falha(QString::fromLocal8Bit(std::strerror(errno)));
    arquivo_.close();
    if (arquivo_.error() != QFileDevice::NoError) return falha(arquivo_.errorString());
    // The size on disk must equal every byte written, else the file is treated as incomplete.
    if (QFileInfo(arquivo_.fileName()).size() != gravados_)
        return falha(QStringLiteral("o arquivo gravado ficou incompleto."));
    // A replaced file keeps its permissions.
    if (QFileInfo::exists(destino_)) arquivo_.setPermissions(QFile::permissions(destino_));
    estado_ = Estado::Terminada;
    return true;
}

bool GravacaoAtomica::confirma() {
    if (!termina()) return false;
    std::error_code ec;
    std::filesystem::rename(caminhoNativo(arquivo_.fileName()), caminhoNativo(destino_), ec);
    if (ec) return falha(QString::fromLocal8Bit(ec.message()));
    estado_ = Estado::Confirmada;
    anota(QStringLiteral("Gravado %1 (%2 bytes)").arg(QFileInfo(destino_).fileName()).arg(gravados_));
    sincronizaPasta(QFileInfo(destino_).absolutePath());
    return true;
}

void GravacaoAtomica::cancela() {
    if (estado_ == Estado::Confirmada || estado_ == Estado::Cancelada) return;
    if (arquivo_.isOpen()) arquivo_.close();
    if (!arquivo_.fileName().isEmpty()) QFile::remove(arquivo_.fileName());
    buffer_.clear();
    estado_ = Estado::Cancelada;
}

void limpaTemporariosAntigos(const QString& pasta) {
    static QMutex trava;
    static QSet<QString> limpas;
    {
        const QMutexLocker l(&trava);
        // The set records each folder, so the scan runs once per folder per process; the scan
        // itself is outside the lock.
        if (limpas.contains(pasta)) return;
        limpas.insert(pasta);
    }
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-kIdadeSobra);
    const QDir dir(pasta);
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral(".kembra_*.tmp"), QStringLiteral("*.novo")},
                                                QDir::Files | QDir::Hidden))
        if (f.lastModified().toUTC() < limite) QFile::remove(f.absoluteFilePath());
}

bool gravaArquivo(const QString& destino, QByteArrayView dados, QString* erro) {
    GravacaoAtomica g(destino);
    // Stops at the first failing step; g's destructor then removes the temporary file.
    const bool ok = g.abre() && g.grava(dados) && g.confirma();
    if (!ok && erro) *erro = g.erro();
    return ok;
}

} // namespace kembra
