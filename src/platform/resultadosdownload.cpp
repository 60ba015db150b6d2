/*
 * Drives three download flows over the Download class: BaixaResultados fetches one contest or the
 * newest one from the API, reads the saved answer and stores each contest in it.
 * AtualizacaoHistorico walks the missing contest numbers one request at a time through its own
 * BaixaResultados, paced and retried by one single-shot timer, and rewrites the results file when
 * it ends. BaixaPacotes downloads one or two zip bundles in turn and extracts only the game's
 * checked results member. Each flow reports once through a stored continuation that is moved out
 * before it is called. The aguarda helper turns any of them into a blocking call.
 */
#include "resultadosdownload.h"

#include "core/bilhete.h"
#include "core/enderecos.h"
#include "core/sitefora.h"
#include "platform/historicoinstalado.h"
#include "platform/resultados.h"
#include "platform/texto.h"
#include "platform/zip.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace kembra {

namespace {

// Builds the QString from the view's pointer and length, so the view need not end in a NUL.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Thrown inside conclui when the local store refuses a write; it carries the path and the system's
// reason so the catch can name the file.
struct ErroGravacaoLocal {
    QString arquivo;
    QString motivo;
};

// A bundle and its results file: the longest history (Lotomania) is far below either.
constexpr qint64 kLimitePacote = 32LL * 1024 * 1024;
constexpr qint64 kLimiteResultados = 16LL * 1024 * 1024;

// Why the bytes are not a results file of the game of `codigo`; empty when they are.
QString motivoArquivoResultados(const std::string& codigo, const QByteArray& bytes) {
    QStringList linhas;
    QString motivo;
    // Bytes that are not text (NUL bytes) are refused before any line is checked.
    if (!linhasDosBytes(bytes, linhas, &motivo)) return QStringLiteral("não é um arquivo de resultados: ") + motivo;
    int concursos = 0;
    // Blank lines are skipped but still counted in the reported number, which is the 1-based index
    // i + 1: a bad fifth line after a blank fourth is reported as "linha 5".
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const std::string linha = linhas[i].toStdString();
        if (apara(linha).empty()) continue;
        if (const std::string m = motivoLinhaResultado(codigo, linha, true); !m.empty())
            return QStringLiteral("não é um arquivo de resultados: linha %1: %2").arg(i + 1).arg(qs(m));
        ++concursos;
    }
    // A file with only blank lines passes every line check, so it is refused here.
    if (concursos == 0) return QStringLiteral("não tem nenhum resultado");
    return {};
}

// Runs an asynchronous flow in a local event loop; the continuation may also come at once.
template <class Resultado, class Inicia> Resultado aguarda(Inicia inicia) {
    // Resultado must be default-constructible; when inicia returns false without calling the
    // continuation, r is returned as default-constructed.
    Resultado r;
    bool fim = false;
    QEventLoop laco;
    const bool comecou = inicia([&](const Resultado& x) {
        r = x;
        fim = true;
        laco.quit();
    });
    // If the continuation already ran inside inicia (a refusal reported at once), fim is true and
    // the loop is not entered, since it would wait for a continuation that has already come.
    if (comecou && !fim) laco.exec();
    return r;
}

} // namespace

BaixaResultados::BaixaResultados(const QString& pastaTrabalho, const QString& baseApi, QObject* parent)
    : QObject(parent), pasta_(pastaTrabalho), base_(baseApi) {}

bool BaixaResultados::inicia(const TModalidade& jogo, std::optional<int> concurso, Conclusao conclusao) {
    // Returns false without calling conclusao while the downloader is busy.
    if (downloader_.emAndamento()) return false;
    const JogoApi* api = jogoApi(jogo);
    const ArmazemConcursos armazem(pasta_);
    ResultadoBaixaConcurso recusa;
    if (!api)
        recusa.mensagem = qs(kSemResultadosModalidade);
    else if (!armazem.criaPasta())
        recusa.mensagem = QStringLiteral("Erro ao criar a pasta chamada %1. ")
                              .arg(QDir::toNativeSeparators(armazem.pasta()));
    // A refusal that needs no transfer is delivered to conclusao at once and still returns true,
    // since the flow has finished.
    if (!recusa.mensagem.isEmpty()) {
        if (conclusao) conclusao(recusa);
        return true;
    }
    const auto caminho = caminhoResultadoApi(jogo, concurso);
    downloader_.defineUrl(QString::fromStdString(juntaUrl(base_.toStdString(), *caminho)));
    // The answer is saved under the API's own file name in the store folder; conclui reads that
    // file back once the transfer ends.
    downloader_.defineArquivo(QDir(armazem.pasta()).filePath(qs(api->arquivo)));
    // The continuation turns the raw transfer outcome into a ResultadoBaixaConcurso through
    // conclui before passing it on; the value of baixa is what inicia returns.
    return downloader_.baixa([this, api, concurso, conclusao](bool sucesso) {
        const ResultadoBaixaConcurso r = conclui(*api, concurso, sucesso);
        if (conclusao) conclusao(r);
    });
}

ResultadoBaixaConcurso BaixaResultados::conclui(const JogoApi& api, std::optional<int> concurso,
                                                 bool baixou) {
    ResultadoBaixaConcurso r;
    if (!baixou) {
        // An answer file of an earlier fetch stays where it is and is not read again.
        r.erroTransferencia = true;
        r.mensagem = mensagemDaFalha(downloader_);
        return r;
    }
    QFile f(downloader_.arquivo());
    try {
        if (!f.open(QIODevice::ReadOnly)) throw ErroResposta("resposta ilegível");
        // The answer may hold more than one contest, and each is stored; a malformed answer throws
        // ErroResposta and no contest is written.
        const std::vector<ConcursoBaixado> concursos =
            concursosDaResposta(api, leRespostaApi(f.readAll()), concurso);
        const ArmazemConcursos armazem(pasta_);
        // Contests are stored in order; if one write fails, the ones before it stay stored and
        // listed in r.gravados, which is still returned with sucesso false.
        for (const ConcursoBaixado& c : concursos) {
            QString erro;
            if (!armazem.grava(c.codigo, c.concurso, &erro))
                throw ErroGravacaoLocal{armazem.caminho(c.codigo, qs(c.concurso.numero)), erro};
            r.gravados.push_back(c);
        }
        // Only a newest-contest fetch (concurso empty) rewrites the "latest" files, and only after
        // every contest of the answer is stored.
        if (!concurso)
            for (const ConcursoBaixado& c : concursos) {
                QString erro;
                if (!armazem.gravaUltimo(c.codigo, qs(c.concurso.numero), &erro))
                    throw ErroGravacaoLocal{
                        QDir(armazem.pasta()).filePath(qs(nomeArquivoUltimo(c.codigo))), erro};
            }
        r.sucesso = true;
    } catch (const ErroResposta& e) {
        r.mensagem = QString::fromUtf8(e.what());
    } catch (const ErroGravacaoLocal& e) {
        // The answer was good: the disk is what failed, and it is named with the system's reason.
        r.mensagem = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                         .arg(QDir::toNativeSeparators(e.arquivo), e.motivo);
    }
    return r;
}

ResultadoBaixaConcurso BaixaResultados::baixaAguardando(const TModalidade& jogo,
                                                         std::optional<int> concurso) {
    // Blocks in a local event loop until the continuation of inicia arrives; a busy downloader
    // yields a default result with sucesso false and an empty message.
    return aguarda<ResultadoBaixaConcurso>([&](Conclusao c) { return inicia(jogo, concurso, std::move(c)); });
}

// ---------------------------------------------------------------- whole history

AtualizacaoHistorico::AtualizacaoHistorico(const QString& pastaTrabalho, const QString& baseApi, QObject* parent)
    : QObject(parent), baixador_(pastaTrabalho, baseApi) {
    // The one timer serves both the pause between contests and the retry wait; each timeout
    // fetches faltam_[indice_].
    espera_.setSingleShot(true);
    connect(&espera_, &QTimer::timeout, this, [this] { baixaAtual(); });
}

bool AtualizacaoHistorico::inicia(const TModalidade& jogo, const OpcoesHistorico& opcoes, Conclusao conclusao) {
    // Busy while a continuation is held or the inner downloader runs; otherwise all run state is
    // reset so an earlier stopped or failed run leaves nothing behind.
    if (emAndamento() || baixador_.emAndamento()) return false;
    jogo_ = &jogo;
    api_ = jogoApi(jogo);
    opcoes_ = opcoes;
    conclusao_ = std::move(conclusao);
    faltam_.clear();
    indice_ = 0;
    tentativa_ = 0;
    parado_ = false;
    resultado_ = {};
    // With api_ null, conclui writes no results file.
    if (!api_) {
        conclui(qs(kSemResultadosModalidade), false);
        return true;
    }
    // Line count before the run; conclui subtracts it from the count afterwards to give
    // adicionados.
    linhasAntes_ = concursosNoArquivo(baixador_.pastaTrabalho(), api_->codigo);
    // With a fixed last contest the list is built at once and the first request goes out through
    // proximo.
    if (opcoes_.ate) {
        listaFaltantes(*opcoes_.ate);
        proximo();
        return true;
    }
    // The newest contest first: it tells how far the history goes.
    baixador_.inicia(jogo, std::nullopt, [this](const ResultadoBaixaConcurso& r) {
        // A stop during this first request reaches proximo, which ends the run as interrupted.
        if (parado_) {
            proximo();
            return;
        }
        // A successful answer with no contest stored still ends the run, as a failure with r's
        // message.
        if (!r.sucesso || r.gravados.empty()) {
            conclui(r.mensagem, false);
            return;
        }
        ++resultado_.baixados;
        // The newest contest counts as fetched; its number bounds the list, and since it is now
        // stored, listaFaltantes does not list it again.
        listaFaltantes(std::stoi(r.gravados.front().concurso.numero));
        proximo();
    });
    return true;
}

void AtualizacaoHistorico::listaFaltantes(int ate) {
    // A stored contest without numbers (damaged, typed half-way) is asked again.
    const ArmazemConcursos armazem(baixador_.pastaTrabalho());
    // Numbers in the store for one game code whose stored contest gives a result line; an empty
    // code (a game with one draw) gives an empty set.
    const auto completos = [&armazem](std::string_view codigo) {
        std::set<int> r;
        if (codigo.empty()) return r;
        for (const auto& [n, c] : armazem.todos(codigo))
            if (!linhaResultado(codigo, c).empty()) r.insert(n);
        return r;
    };
    const std::set<int> primeiro = completos(api_->codigo);
    const std::set<int> segundo = completos(api_->codigoSegundo);
    // The results file (shipped history, a bundle, an import) already holds its contests: only newer ones
    // are asked for.
    int guardados = concursosNoArquivo(baixador_.pastaTrabalho(), api_->codigo);
    if (!api_->codigoSegundo.empty())
        guardados = std::min(guardados, concursosNoArquivo(baixador_.pastaTrabalho(), api_->codigoSegundo));
    // A number is missing when either draw lacks it: with 2500 in the file, ate 2505 and only 2502
    // complete in the store, faltam_ becomes 2501, 2503, 2504, 2505.
    for (int n = guardados + 1; n <= ate; ++n)
        if (!primeiro.contains(n) || (!api_->codigoSegundo.empty() && !segundo.contains(n)))
            faltam_.push_back(n);
    resultado_.faltavam = static_cast<int>(faltam_.size());
}

void AtualizacaoHistorico::proximo() {
    if (parado_) {
        conclui(QStringLiteral("Atualização interrompida."), false);
        return;
    }
    // Ends the run as interrupted or as successful, or else arms the timer for faltam_[indice_].
    if (indice_ >= faltam_.size()) {
        conclui({}, true);
        return;
    }
    // Only the very first request goes out without delay; after a success the pause is pausaMs.
    // Retries do not pass here: baixaAtual arms the timer itself with the backoff.
    espera_.start(indice_ == 0 && tentativa_ == 0 ? 0 : opcoes_.pausaMs);
}

void AtualizacaoHistorico::baixaAtual() {
    // A stop that landed just as the timer fired is honored before any request.
    if (parado_) {
        proximo();
        return;
    }
    const int n = faltam_[indice_];
    // feitos is indice_, the count already fetched, so the first signal reads 0 of total.
    Q_EMIT avancou(static_cast<int>(indice_), static_cast<int>(faltam_.size()), n);
    baixador_.inicia(*jogo_, n, [this, n](const ResultadoBaixaConcurso& r) {
        // Success moves to the next number and resets the try count.
        if (r.sucesso) {
            ++resultado_.baixados;
            ++indice_;
            tentativa_ = 0;
            proximo();
            return;
        }
        // A cancel from para arrives here as a failed transfer and ends the run instead of
        // retrying.
        if (parado_) {
            proximo();
            return;
        }
        // Refusals (403, 429) and failures alike wait longer before each new try.
        if (++tentativa_ >= opcoes_.tentativas) {
            conclui(QStringLiteral("Não foi possível baixar o concurso %1 após %2 tentativas. %3")
                        .arg(n)
                        .arg(tentativa_)
                        .arg(r.mensagem),
                    false);
            return;
        }
        // With esperaMs 4000 the waits after tries 1, 2 and 3 are 4000, 8000 and 16000 ms; the
        // shift stops at 10, so no wait exceeds 4000 × 1024 ms. With tentativas 5 the fifth
        // failure ends the run.
        espera_.start(opcoes_.esperaMs << std::min(tentativa_ - 1, 10));
    });
}

void AtualizacaoHistorico::para() {
    if (!emAndamento()) return;
    parado_ = true;
    // A running transfer is cancelled and its failing continuation ends the run; a pending wait is
    // stopped and the run ends at once through proximo; with neither, parado_ is seen at the next
    // step.
    if (baixador_.emAndamento()) {
        baixador_.cancela();
    } else if (espera_.isActive()) {
        espera_.stop();
        proximo();
    }
}

void AtualizacaoHistorico::conclui(QString mensagem, bool sucesso) {
    // Stops any pending wait so no late timeout starts a request after the end.
    espera_.stop();
    resultado_.parado = parado_;
    if (api_) {
        // What is stored goes into the results file, also after a stop or a failure.
        for (const std::string_view codigo : {api_->codigo, api_->codigoSegundo}) {
            if (codigo.empty()) continue;
            const HistoricoGravado h = gravaHistoricoEstendido(baixador_.pastaTrabalho(), codigo);
            // Only the first draw's file feeds linhas and adicionados; adicionados is clamped at 0
            // when the file has fewer lines than at the start.
            if (codigo == api_->codigo) {
                resultado_.linhas = h.linhas;
                resultado_.adicionados = std::max(0, h.linhas - linhasAntes_);
            }
            // A failed file write turns a successful run into a failure with the write's error; an
            // earlier failure keeps its own message.
            if (!h.sucesso && sucesso) {
                sucesso = false;
                mensagem = h.erro;
            }
        }
    }
    resultado_.sucesso = sucesso;
    resultado_.mensagem =
        sucesso ? QStringLiteral("Histórico atualizado: %1 concursos adicionados, %2 no arquivo de "
                                 "resultados.")
                      .arg(resultado_.adicionados)
                      .arg(resultado_.linhas)
                : mensagem;
    // Moved out and cleared before the call, so emAndamento() is false inside the continuation and
    // it may start a new run.
    Conclusao c = std::move(conclusao_);
    conclusao_ = nullptr;
    if (c) c(resultado_);
}

ResultadoHistorico AtualizacaoHistorico::executaAguardando(const TModalidade& jogo,
                                                         const OpcoesHistorico& opcoes) {
    return aguarda<ResultadoHistorico>([&](Conclusao c) { return inicia(jogo, opcoes, std::move(c)); });
}

// ---------------------------------------------------------------- bundles

BaixaPacotes::BaixaPacotes(const QString& pastaTrabalho, const QString& baseSite, QObject* parent)
    : QObject(parent), pasta_(pastaTrabalho), base_(baseSite) {}

bool BaixaPacotes::inicia(const TModalidade& jogo, int semcache, Conclusao conclusao) {
    // conclusao_ set means a bundle chain is under way, even between downloads when the downloader
    // is idle.
    if (downloader_.emAndamento() || conclusao_) return false;
    caminhos_.clear();
    indice_ = 0;
    resultado_ = {};
    // The first draw's path is asked for, the second only when the game has a second results code;
    // a draw without a bundle path adds nothing.
    for (const bool segundo : {false, true}) {
        if (segundo && jogo.codigoResultados2.empty()) continue;
        if (const auto c = caminhoPacoteResultados(jogo, segundo, semcache)) caminhos_.push_back(*c);
    }
    const QString pasta = pastaResultados(pasta_);
    // The result of mkpath is not used: the isDir check below decides.
    QDir().mkpath(pasta);
    if (caminhos_.empty() || !QFileInfo(pasta).isDir()) {
        resultado_.mensagem =
            caminhos_.empty()
                ? qs(kSemResultadosModalidade)
                : QStringLiteral("Erro ao criar a pasta chamada %1. ").arg(QDir::toNativeSeparators(pasta));
        if (conclusao) conclusao(resultado_);
        return true;
    }
    // Held until the chain ends; baixaProximo moves it out when it reports.
    conclusao_ = std::move(conclusao);
    baixaProximo();
    return true;
}

void BaixaPacotes::baixaProximo() {
    // All bundles done: success, with every extracted file gathered in resultado_.arquivos.
    if (indice_ >= caminhos_.size()) {
        resultado_.sucesso = true;
        Conclusao c = std::move(conclusao_);
        conclusao_ = nullptr;
        if (c) c(resultado_);
        return;
    }
    const std::string& caminho = caminhos_[indice_];
    // "/ms.zip?semcache=..." is saved as "ms.zip".
    const QString arquivo = qs(caminho.substr(1, caminho.find('?') - 1));
    const QString pasta = pastaResultados(pasta_);
    downloader_.defineUrl(QString::fromStdString(juntaUrl(base_.toStdString(), caminho)));
    downloader_.defineArquivo(QDir(pasta).filePath(arquivo));
    downloader_.defineTamanhoMaximo(kLimitePacote);
    downloader_.baixa([this, pasta, arquivo](bool sucesso) {
        QString erro;
        if (!sucesso) {
            // The site not answering is said as such; a local write failure keeps the system's reason.
            erro = mensagemDaFalha(downloader_) == kMensagemErroDownload
                       ? qs(mensagemSiteFora(hostDe(base_.toStdString()), kSemSiteResultados))
                       : mensagemDaFalha(downloader_);
        } else {
            // Only the results file of the game asked for, and only when it reads as that game's results:
            // "ms.zip" gives "ms.txt".
            const QString codigo = QFileInfo(arquivo).completeBaseName();
            OpcoesExtracao opcoes;
            opcoes.membro = codigo + QStringLiteral(".txt");
            opcoes.limiteMembro = kLimiteResultados;
            opcoes.todosNaPasta = true;
            // The code is upper-cased for the line check: "ms" is checked as "MS".
            opcoes.confere = [codigo = codigo.toUpper().toStdString()](const QString&, const QByteArray& bytes) {
                return motivoArquivoResultados(codigo, bytes);
            };
            const ResultadoExtracao x = extraiZip(downloader_.arquivo(), pasta, opcoes);
            // x.arquivos is appended whether or not the extraction succeeded.
            resultado_.arquivos += x.arquivos;
            if (!x.sucesso)
                erro = QStringLiteral("Erro ao descompactar %1: %2")
                           .arg(QFileInfo(downloader_.arquivo()).fileName(), x.erro);
        }
        // The first error ends the chain: later bundles are not fetched, and files extracted from
        // earlier ones stay in place.
        if (!erro.isEmpty()) {
            resultado_.mensagem = erro;
            Conclusao c = std::move(conclusao_);
            conclusao_ = nullptr;
            if (c) c(resultado_);
            return;
        }
        // The next bundle starts from this continuation, so the bundles download one after
        // another.
        ++indice_;
        baixaProximo();
    });
}

ResultadoPacote BaixaPacotes::baixaAguardando(const TModalidade& jogo, int semcache) {
    return aguarda<ResultadoPacote>([&](Conclusao c) { return inicia(jogo, semcache, std::move(c)); });
}

} // namespace kembra
