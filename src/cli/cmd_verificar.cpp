/*
 * Implements the verificar command, which checks a closure file against a criterion read from the
 * options. comandoVerificar reads the criterion, seed, filter and tickets. It then tests every
 * draw with testagarantia, unless a plan shows the full run exceeds the time budget without
 * --completa; in that case it estimates by sampling and reports through relataAmostra. After a
 * full test it can write the closure to --saida, report the filter, and store the closure as a new
 * smallest matrix through salvaMatriz. The counter label is always the last line on stdout.
 */
#include "argumentos.h"
#include "comandos.h"
#include "dadosinstalados.h"
#include "trevosopcao.h"

#include "platform/bibliotecamatrizes.h"
#include "platform/gravacaomatriz.h"
#include "platform/matrizes.h"

#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/catalogo.h"
#include "core/cobertura.h"
#include "core/geracao.h"
#include "core/matriz.h"
#include "core/trevos.h"
#include "core/verificacao.h"
#include "platform/texto.h"

#include <QDir>

#include <iostream>
#include <optional>
#include <random>

namespace kembra::cli {

namespace {


// The verified closure as the new smallest matrix of the criterion, when it qualifies.
int salvaMatriz(const Opcoes& op, const EntradaVerificacao& e, const ResultadoVerificacao& r) {
    const std::string pasta = pastaMatrizes(op);
    // The file name comes from the criterion, so each criterion maps to one stored matrix name.
    const std::string nome = nomeMatriz(e.criterio);
    // The installed library counts: a closure is stored only when smaller than the smallest known.
    const InfoMatriz info =
        leInfoMatrizBiblioteca(QString::fromStdString(pasta), pastaBibliotecaMatrizes(pastaDadosCli()), nome);
    const RotulosMatriz guardada = rotulosMatriz(info, nome);
    // A stored matrix that cannot be read is never replaced blindly.
    if (!guardada.aviso.empty()) {
        std::cerr << guardada.aviso << '\n';
        return 1;
    }
    // A filtered closure no longer covers every draw of the criterion: it is never stored.
    if (!salvaMatrizVerificada(r.interrompido, r.garantido, e.filtro != nullptr, true, e.completar,
                               r.fechamento.size(), guardada.bilhetes)) {
        // The reasons are tried in order: the filter first, then a completion that is not 100%
        // covered, and otherwise the stored matrix's size. Declining to store is not an error, so
        // the status stays 0.
        if (e.filtro)
            std::cerr << "Matriz não salva: o fechamento passou pelo filtro (--filtro).\n";
        else if (!r.completouCem)
            std::cerr << "Matriz não salva: só um fechamento completado (--completar) e 100% coberto "
                         "é salvo.\n";
        else
            std::cerr << "Matriz não salva: a matriz guardada tem " << guardada.bilhetes << " bilhete(s).\n";
        return 0;
    }
    std::cerr << kMensagemAnalisandoMatriz << '\n';
    // Always into the player's folder, re-read under its lock: a smaller matrix stored meanwhile stays.
    const QString pastaJogador = QString::fromStdString(pasta);
    std::string falha;
    const GravaLinhas gravaNaPasta = gravadorDeMatriz(pastaJogador, nome, true, &falha);
    // The saving message is printed only when gravamatriz actually calls the writer.
    const auto grava = [&](const std::vector<std::string>& l) {
        std::cerr << kMensagemSalvandoMatriz << '\n';
        return gravaNaPasta(l);
    };
    // The check runs before the path is built. A refusal returns 1 with nothing written.
    if (const auto recusa = recusaFechamentoComoMatriz(r.fechamento, e.criterio, e.tabelavariaveis)) {
        std::cerr << *recusa << '\n';
        return 1;
    }
    const std::string arquivo =
        QDir::toNativeSeparators(QDir(pastaJogador).filePath(QString::fromStdString(nome))).toStdString();
    const ResultadoGravacao g = gravamatriz(r.fechamento, e.criterio, e.tabelavariaveis, arquivo, grava);
    std::cerr << g.status << '\n';
    if (!falha.empty()) std::cerr << falha << '\n';
    // Success when the closure was saved, or when a stored matrix turned out smaller. Any other
    // outcome returns 1.
    return g.salva || g.guardadaMenor ? 0 : 1;
}

// The sample's report, the completed closure to --saida; a sample proves nothing, so no matrix is stored.
int relataAmostra(const Opcoes& op, const CriterioLido& lido, const EntradaVerificacao& e,
                  const std::vector<std::string>& trevos, const std::optional<std::vector<std::string>>& estrelas,
                  const AvaliadorFiltro* filtro, const ResultadoAmostragem& r) {
    // A --saida failure or a filter report error sets status 1 but does not stop the report. An
    // interrupted sample overrides both with kStatusInterrompido.
    int status = 0;
    if (op.tem("--saida") && !gravaFechamento(op.valor("--saida"), lido, e.criterio, r.fechamento, trevos))
        status = 1;
    if (filtro && relataFiltro(*filtro, r.descartes) != 0) status = 1;
    if (op.tem("--salvar-matriz"))
        std::cerr << "Matriz não salva: a garantia foi estimada por amostragem, não comprovada.\n";
    if (estrelas) {
        std::cout << "Trevos:\n";
        imprimeBilhetes(*estrelas);
    }
    std::cout << r.rotulo << '\n';
    return r.interrompido ? kStatusInterrompido : status;
}

} // namespace

// Verifies a closure file: the last line on standard output is the final counter text.
int comandoVerificar(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    // The valued options are the criterion options, these seven and the trevo options. The three
    // flags take no value.
    std::set<std::string> aceitas = kOpcoesCriterio;
    aceitas.insert({"--saida", "--threads", "--semente", "--pasta-matrizes", "--filtro", "--amostra",
                    "--tempo-maximo"});
    aceitas.insert(kOpcoesTrevos.begin(), kOpcoesTrevos.end());
    const Opcoes op(args, aceitas, {"--completar", "--salvar-matriz", "--completa"}, &arquivos);
    if (arquivos.size() != 1) throw ErroUso{"Informe um único arquivo de fechamento."};
    const CriterioLido lido = leCriterio(op, "OU");
    const TModalidade* jogo = lido.jogo;

    EntradaVerificacao e;
    e.criterio = lido.criterio;
    e.tabelavariaveis = lido.tabelavariaveis;
    e.fixos = lido.fixos;
    e.completar = op.tem("--completar");
    // When --threads is absent the count is 0.
    e.threads = static_cast<unsigned>(op.inteiro("--threads", 1, 1024, 0));
    EntradaAmostragem amostra;
    amostra.amostra = static_cast<std::uint64_t>(op.inteiro("--amostra", 1, INT64_MAX, kAmostraPadrao));
    const double orcamento = static_cast<double>(
        op.inteiro("--tempo-maximo", 0, INT64_MAX, static_cast<std::int64_t>(kOrcamentoVerificacao)));
    std::optional<AleatorioPadrao> rng;
    if (op.tem("--semente")) {
        amostra.semente = static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX));
        rng.emplace(amostra.semente);
    } else {
        // Without --semente, a 64-bit sample seed is made from two random_device draws: the first
        // is shifted into the high half and xored with the second. The rng itself is
        // default-constructed, not seeded from this value.
        amostra.semente = std::random_device{}();
        amostra.semente = (amostra.semente << 32) ^ std::random_device{}();
        rng.emplace();
    }

    // Matrices for a condition above the ticket size are built covered.
    if (jogo->condicaoAcimaDoMarcado && e.criterio.condicao > e.criterio.marcado) {
        std::cerr << kMensagemVerificarOutros << '\n';
        return 1;
    }

    // Euromillions: every combination of the Lucky Stars goes with the verified closure.
    if (op.tem("--trevos") && jogo->codigomodalidade == "MM")
        throw ErroUso{
            "A +Milionária mantém os trevos do arquivo; --trevos na verificação é da Euromillions."};
    const std::optional<std::vector<std::string>> estrelas = trevosDaOpcao(op, *jogo, *rng, true);

    const auto filtro = filtroDaOpcao(op, lido.universo, e.criterio.marcado, paradoGlobal());
    // e.filtro is a raw pointer into filtro. filtro lives until the function returns, so it
    // outlives every use of e.
    e.filtro = filtro.get();
    // Tickets without marcado numbers are counted as ignored. Tickets with numbers outside
    // 1..universo come back with one reason each.
    auto [fechamento, ignoradas, foraDoUniverso] = leBilhetesDe(arquivos.front(), e.criterio.marcado, lido.universo);
    // The trevo lines of a +Milionária file go back to --saida as they came.
    const std::vector<std::string> trevos =
        arquivos.front().empty() ? std::vector<std::string>{} : trevosDoArquivo(arquivos.front(), maiorTrevo(jogo->nome));
    if (ignoradas > 0)
        std::cerr << "Aviso: " << ignoradas << " linha(s) sem " << e.criterio.marcado
                  << " números ignorada(s).\n";

    if (!foraDoUniverso.empty()) {
        std::cerr << "Aviso: " << foraDoUniverso.size() << " bilhete(s) com números fora do universo de 1 a "
                  << lido.universo << " ignorado(s):\n";
        for (const std::string& motivo : foraDoUniverso)
            std::cerr << "  " << motivo << '\n';
    }

    // An empty closure ends the command with status 1 before the stop handler or any planning.
    if (fechamento.empty()) {
        std::cerr << kMensagemFechamentoVazio << '\n';
        return 1;
    }

    std::atomic<bool>& parado = paradoGlobal();
    instalaParar();
    ProgressoVerificacao prog;
    ResultadoVerificacao r;
    // ErroArquitetura32 from any step in this block becomes the 32-bit message and status 1.
    try {
        // Above the time budget the draws are sampled, unless --completa asks for every one.
        bool amostrar = false;
        if (!op.tem("--completa")) {
            const PlanoVerificacao plano = planejaVerificacao(e, fechamento, orcamento, parado);
            // A stop during planning prints the counter with zero done out of the planned draws,
            // so the last stdout line is still a counter text.
            if (parado) {
                std::cout << textoInterrompido(0, plano.sorteios) << '\n';
                return kStatusInterrompido;
            }
            if (!plano.cabe) {
                std::cerr << textoVerificacaoLonga(plano) << " Estimando por amostragem (--completa verifica "
                          << "todos os sorteios).\n";
                amostrar = true;
            }
        }
        if (amostrar) {
            std::cerr << "Semente da amostragem: " << amostra.semente << '\n';
            // The closure is moved into the sampler. This return ends the command, so it is not
            // used again.
            return relataAmostra(op, lido, e, trevos, estrelas, filtro.get(),
                                 amostraGarantia(e, std::move(fechamento), amostra, parado, prog, *rng));
        }
        // The closure is moved here too. Everything after this line reads the tested tickets from
        // r.fechamento.
        r = testagarantia(e, std::move(fechamento), parado, prog, *rng);
    } catch (const ErroArquitetura32&) {
        std::cerr << kMensagem32BitsValidar << '\n';
        return 1;
    }

    // Same reporting as relataAmostra, plus storage through salvaMatriz when --salvar-matriz is
    // given. Each failing step sets status 1 while the remaining steps still run.
    int status = 0;
    if (op.tem("--saida") && !gravaFechamento(op.valor("--saida"), lido, e.criterio, r.fechamento, trevos))
        status = 1;
    if (filtro && relataFiltro(*filtro, r.descartes) != 0) status = 1;
    if (op.tem("--salvar-matriz") && salvaMatriz(op, e, r) != 0) status = 1;
    if (estrelas) {
        std::cout << "Trevos:\n";
        imprimeBilhetes(*estrelas);
    }
    std::cout << r.rotulo << '\n';
    return r.interrompido ? kStatusInterrompido : status;
}

} // namespace kembra::cli
