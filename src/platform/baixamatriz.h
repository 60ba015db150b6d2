// Fetches one matrix from the product's web site and unpacks it into the matrix folder.
#pragma once

#include "platform/download.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace kembra {

inline const QString kMatrizBaixada = QStringLiteral("Matriz baixada com sucesso.");

struct ResultadoBaixaMatriz {
    bool sucesso = false;
    QString mensagem;           // ready to show: success, missing on the site, or why the unpacking failed
    QStringList arquivos;       // files written into the matrix folder
};

// "Matriz solicitada não existe no site " + host of the base + ".".
QString mensagemMatrizInexistente(const QString& baseSite);
// Base of the site followed by "/matrizes/" + name without ".txt" + ".zip".
QString urlMatriz(const QString& baseSite, const QString& arquivoMatriz);

// One download at a time. The zip goes to a temporary folder, never into the matrix folder, and only its
// "*.txt" members are unpacked there; a failed transfer leaves every matrix already in the folder as it was.
class BaixaMatriz : public QObject {
    Q_OBJECT

public:
    using Conclusao = std::function<void(const ResultadoBaixaMatriz&)>;

    explicit BaixaMatriz(QObject* parent = nullptr);
    ~BaixaMatriz() override;

    // For its progress signals; URL and file are set by inicia.
    Download& downloader() { return downloader_; }

    // Returns at once; `conclusao` runs later from the event loop. False (nothing started, `conclusao` not
    // called) while another download runs. A name that is not a bare file name fails at once through
    // `conclusao`.
    bool inicia(const QString& baseSite, const QString& arquivoMatriz, const QString& pastaMatrizes,
                Conclusao conclusao);
    // "Parar download": the transfer ends as a failed one.
    void cancela() { downloader_.cancela(); }
    bool emAndamento() const { return downloader_.emAndamento(); }

    // For the command line and tests (not the main thread of a graphical application): the whole download
    // in a local event loop.
    ResultadoBaixaMatriz baixaAguardando(const QString& baseSite, const QString& arquivoMatriz,
                                         const QString& pastaMatrizes);

private:
    bool prepara(const QString& baseSite, const QString& arquivoMatriz, const QString& pastaMatrizes,
                 ResultadoBaixaMatriz& recusa);
    ResultadoBaixaMatriz conclui(bool baixou);

    Download downloader_;
    std::unique_ptr<QTemporaryDir> temporaria_;
    QString base_;
    QString pasta_;
};

} // namespace kembra
