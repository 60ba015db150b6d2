// The one way the program replaces a file: the content goes to a temporary file beside it, every write and
// the final sync are checked, and only a complete file takes the name, by an atomic rename. Any failure
// leaves the old file as it was and no temporary file behind.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace kembra {

class GravacaoAtomica {
public:
    // `pastaTemporaria`: where the temporary file goes when not beside the destination (same file system).
    explicit GravacaoAtomica(const QString& destino, const QString& pastaTemporaria = {});
    ~GravacaoAtomica();
    GravacaoAtomica(const GravacaoAtomica&) = delete;
    GravacaoAtomica& operator=(const GravacaoAtomica&) = delete;

    bool abre();
    // Buffered here; the disk sees large unbuffered writes, each one checked.
    bool grava(QByteArrayView dados);
    // Writes what is buffered, syncs and closes: the whole content is on disk under the temporary name.
    bool termina();
    // termina() when still needed, then the rename over the destination.
    bool confirma();
    // Drops the temporary file; the destination is never touched.
    void cancela();

    bool falhou() const { return !erro_.isEmpty(); }
    // Why it failed, in the system's words.
    QString erro() const { return erro_; }
    QString destino() const { return destino_; }
    qint64 tamanho() const { return gravados_ + buffer_.size(); }

private:
    bool falha(const QString& motivo);
    bool descarrega();

    QString destino_;
    QString pastaTemporaria_;
    QFile arquivo_;
    QByteArray buffer_;
    qint64 gravados_ = 0;
    QString erro_;
    enum class Estado { Nova, Aberta, Terminada, Confirmada, Cancelada } estado_ = Estado::Nova;
};

// Removes the temporary files (".kembra_*.tmp", "*.novo") that killed runs left in `pasta`, once per folder
// and process, and only those a day old: a live run's file is never touched.
void limpaTemporariosAntigos(const QString& pasta);

// The whole content at once; false with the reason in `erro`.
bool gravaArquivo(const QString& destino, QByteArrayView dados, QString* erro = nullptr);

} // namespace kembra
