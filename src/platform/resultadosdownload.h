// Results fetched from outside: one contest from the operator's API, a game's whole history from it, and
// the results bundles of the product's web site. Every flow is asynchronous with a continuation, on the one
// downloader of each object; the ...Aguardando forms (command line, tests) wait in a local event loop.
#pragma once

#include "core/catalogo.h"
#include "core/resultados.h"
#include "platform/download.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace kembra {

struct ResultadoBaixaConcurso {
    bool sucesso = false;
    bool erroTransferencia = false; // the transfer failed: kMensagemErroDownload applies
    QString mensagem;               // ready to show; empty on success
    std::vector<ConcursoBaixado> gravados;
};

class BaixaResultados : public QObject {
    Q_OBJECT

public:
    using Conclusao = std::function<void(const ResultadoBaixaConcurso&)>;

    BaixaResultados(const QString& pastaTrabalho, const QString& baseApi, QObject* parent = nullptr);

    Download& downloader() { return downloader_; }
    const QString& pastaTrabalho() const { return pasta_; }
    // The settings may point the API elsewhere between commands.
    void defineBase(const QString& base) { base_ = base; }

    // The newest contest (concurso empty, "Baixar o último": the "_Ultimo.txt" files are rewritten) or the
    // one asked for ("Baixar o selecionado": they are never touched). Only the answer of this transfer is
    // read; a failed transfer or an unusable answer writes nothing. False while another transfer runs.
    bool inicia(const TModalidade& jogo, std::optional<int> concurso, Conclusao conclusao);
    ResultadoBaixaConcurso baixaAguardando(const TModalidade& jogo, std::optional<int> concurso);
    void cancela() { downloader_.cancela(); }
    bool emAndamento() const { return downloader_.emAndamento(); }

private:
    ResultadoBaixaConcurso conclui(const JogoApi& api, std::optional<int> concurso, bool baixou);

    QString pasta_;
    QString base_;
    Download downloader_;
};

// "Atualizar histórico pela Caixa".
struct OpcoesHistorico {
    std::optional<int> ate; // last contest wanted; empty: the newest, fetched first
    int pausaMs = 1000;     // between requests
    int tentativas = 5;     // per contest
    int esperaMs = 4000;    // before the first retry, doubled at each one
};

struct ResultadoHistorico {
    bool sucesso = false;
    bool parado = false;
    QString mensagem;
    int baixados = 0;    // contests fetched now
    int adicionados = 0; // lines the results file gained
    int faltavam = 0; // contests missing when it started
    int linhas = 0;   // lines of the results file written
};

class AtualizacaoHistorico : public QObject {
    Q_OBJECT

public:
    using Conclusao = std::function<void(const ResultadoHistorico&)>;

    AtualizacaoHistorico(const QString& pastaTrabalho, const QString& baseApi, QObject* parent = nullptr);

    BaixaResultados& baixador() { return baixador_; }
    // Fetches every contest of the game after those its results file holds and missing from the store, then
    // extends the results file. What is already stored is not asked again, so a stopped or failed run
    // resumes where it ended.
    bool inicia(const TModalidade& jogo, const OpcoesHistorico& opcoes, Conclusao conclusao);
    ResultadoHistorico executaAguardando(const TModalidade& jogo, const OpcoesHistorico& opcoes);
    // "Parar": keeps what was fetched and still writes the results file.
    void para();
    bool emAndamento() const { return static_cast<bool>(conclusao_); }

Q_SIGNALS:
    // `feitos` of `total` fetched; `concurso` is the one being fetched now.
    void avancou(int feitos, int total, int concurso);

private:
    void listaFaltantes(int ate);
    void proximo();
    void baixaAtual();
    void conclui(QString mensagem, bool sucesso);

    BaixaResultados baixador_;
    QTimer espera_;
    const TModalidade* jogo_ = nullptr;
    const JogoApi* api_ = nullptr;
    OpcoesHistorico opcoes_;
    Conclusao conclusao_;
    std::vector<int> faltam_;
    std::size_t indice_ = 0;
    int tentativa_ = 0;
    int linhasAntes_ = 0; // of the results file, at the start
    bool parado_ = false;
    ResultadoHistorico resultado_;
};

struct ResultadoPacote {
    bool sucesso = false;
    QString mensagem; // ready to show; empty on success
    QStringList arquivos;
};

// "Baixar" of the results panel: the game's bundle (both draws for Dupla Sena) into Kembra_Results, unpacked
// by the safe extraction (only "*.txt" members; an archive with an unsafe member writes nothing).
class BaixaPacotes : public QObject {
    Q_OBJECT

public:
    using Conclusao = std::function<void(const ResultadoPacote&)>;

    BaixaPacotes(const QString& pastaTrabalho, const QString& baseSite, QObject* parent = nullptr);
    Download& downloader() { return downloader_; }
    void defineBase(const QString& base) { base_ = base; }
    bool inicia(const TModalidade& jogo, int semcache, Conclusao conclusao);
    ResultadoPacote baixaAguardando(const TModalidade& jogo, int semcache);
    void cancela() { downloader_.cancela(); }
    bool emAndamento() const { return downloader_.emAndamento(); }

private:
    void baixaProximo();

    QString pasta_;
    QString base_;
    Download downloader_;
    std::vector<std::string> caminhos_;
    std::size_t indice_ = 0;
    ResultadoPacote resultado_;
    Conclusao conclusao_;
};

} // namespace kembra
