/*
 * Generates a closure for a game's criterion and prints or saves it. The criterion read from the
 * options is fitted to the game: changes to the bet or fixed counts are refused, while changes to
 * other fields are only reported. One of three paths then fills the closure: tickets from a stored
 * matrix, every combination when the criterion is complete, or a random search that can run until
 * a verification guarantees it. A timer thread and Ctrl+C share one stop flag. The exit status is
 * 0, 1 on errors, 2 when a verification would exceed the time budget, or the interrupted status.
 */
#include "argumentos.h"
#include "comandos.h"
#include "dadosinstalados.h"
#include "trevosopcao.h"

#include "platform/bibliotecamatrizes.h"
#include "platform/matrizes.h"

#include "core/aleatorio.h"
#include "core/bilhete.h"
#include "core/catalogo.h"
#include "core/geracao.h"
#include "core/matriz.h"
#include "core/trevos.h"
#include "core/validacao.h"
#include "core/verificacao.h"
#include "platform/texto.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

namespace kembra::cli {

namespace {

// Builds the verification input from the criterion, the variable table and the fixed numbers of
// the generation input.
EntradaVerificacao verificacaoDa(const EntradaGeracao& e) {
    EntradaVerificacao v;
    v.criterio = e.criterio;
    v.tabelavariaveis = e.tabelavariaveis;
    v.fixos = e.fixos;
    return v;
}

// The first marked numbers of the chosen ones: the least closure any search reaches.
std::string umBilhete(const EntradaGeracao& e) {
    std::string t = apara(e.fixos).empty() ? std::string() : " " + std::string(apara(e.fixos));
    // The number of variable slots is marcado minus fixo, floored at 0 and capped by the table
    // size. For example, marcado 6, fixo 2 and ten variables give the fixed numbers plus the first
    // four variables.
    const auto variaveis = static_cast<std::size_t>(std::max(0, e.criterio.marcado - e.criterio.fixo));
    for (std::size_t i = 0; i < std::min(variaveis, e.tabelavariaveis.size()); ++i)
        t += " " + e.tabelavariaveis[i];
    return ordenabilhete(t);
}

// Runs the search; whenever no ticket was added for a second, verifies the closure, and stops once it covers
// every draw. Returns the verification text that ended it, nothing when it ended otherwise. A verification
// beyond `orcamento` seconds ends the search instead, its plan in `longa`, unless `completa`.
std::optional<std::string> buscaAteGarantir(BuscaAleatoria& busca, const EntradaGeracao& e, double orcamento,
                                            bool completa, std::optional<PlanoVerificacao>& longa,
                                            std::atomic<bool>& parado, ProgressoGeracao& prog,
                                            Aleatorio& rng) {
    using relogio = std::chrono::steady_clock;
    auto ultimo = relogio::now();
    // A change in prog.linhas is how the loop detects that the search added tickets.
    std::size_t linhas = prog.linhas;
    // The loop ends when busca.rodada returns false.
    for (std::uint64_t rodada = 1; busca.rodada(); ++rodada) {
        // The clock and counters are read only every 1024 rounds to keep the loop cheap.
        if (rodada % 1024 != 0) continue;
        if (prog.linhas != linhas) {
            linhas = prog.linhas;
            ultimo = relogio::now();
            continue;
        }
        // Verification waits until the closure has been idle for at least one second.
        if (relogio::now() - ultimo < std::chrono::seconds(1)) continue;
        const EntradaVerificacao v = verificacaoDa(e);
        // Without --completa, a plan first estimates the cost. A plan that does not fit the budget
        // is handed back in longa and ends the search with no result.
        if (!completa) {
            PlanoVerificacao plano = planejaVerificacao(v, busca.fechamento(), orcamento, parado);
            if (parado) break;
            if (!plano.cabe) {
                longa = std::move(plano);
                break;
            }
        }
        ProgressoVerificacao pv;
        const ResultadoVerificacao r = testagarantia(v, busca.fechamento(), parado, pv, rng);
        if (r.garantido) return r.rotulo;
        // After a failed verification the idle second starts again, so verifications are at least
        // a second apart.
        ultimo = relogio::now();
    }
    return std::nullopt;
}

} // namespace

int comandoGerar(const std::vector<std::string>& args) {
    // Accepts the criterion options, this command's own valued options and the trevos options.
    std::set<std::string> aceitas = kOpcoesCriterio;
    aceitas.insert({"--max", "--segundos", "--semente", "--pasta-matrizes", "--saida", "--filtro", "--tempo-maximo"});
    aceitas.insert(kOpcoesTrevos.begin(), kOpcoesTrevos.end());
    const Opcoes op(args, aceitas, {"--usar-matriz", "--ate-garantir", "--completa"});
    const CriterioLido lido = leCriterio(op, "OU");
    const TModalidade* jogo = lido.jogo;
    const int universo = lido.universo;

    EntradaGeracao e;
    e.criterio = lido.criterio;
    e.tabelavariaveis = lido.tabelavariaveis;
    e.fixos = lido.fixos;

    // Within what the numbers allow, the game's bounds and clamps apply as the window applies them.
    ValoresCriterio v;
    v.universo = universo;
    v.apostar = e.criterio.apostar;
    v.marcado = e.criterio.marcado;
    v.garantia = e.criterio.garantia;
    v.condicao = e.criterio.condicao;
    v.fixo = e.criterio.fixo;
    v.premios = e.criterio.premios;
    // Fits the criterion to the game's bounds and returns the adjusted values.
    const TCriterio ajustado = criterioDoJogo(*jogo, v).criterio;
    // Changed bet or fixed counts are refused, showing both versions; other changed fields below
    // are only reported and then kept.
    if (ajustado.apostar != e.criterio.apostar || ajustado.fixo != e.criterio.fixo)
        throw ErroUso{"A quantidade de números não cabe no jogo " + std::string(jogo->nome) + ": " +
                      std::to_string(e.criterio.apostar) + " números com " + std::to_string(e.criterio.fixo) +
                      " fixo(s) viram " + std::to_string(ajustado.apostar) + " com " +
                      std::to_string(ajustado.fixo) + "."};
    if (ajustado.marcado != e.criterio.marcado || ajustado.garantia != e.criterio.garantia ||
        ajustado.condicao != e.criterio.condicao || ajustado.premios != e.criterio.premios)
        std::cerr << "Critério ajustado ao jogo " << jogo->nome << ": marcado " << ajustado.marcado
                  << ", garantia " << ajustado.garantia << ", condição " << ajustado.condicao << ", prêmios "
                  << ajustado.premios << ".\n";
    e.criterio = ajustado;
    if (const std::string p = problemaCriterio(e.criterio, universo); !p.empty()) throw ErroUso{p};
    if (op.tem("--max")) {
        e.limiteAtivo = true;
        e.limite = static_cast<int>(op.inteiro("--max", 1, 10000));
    }
    // -1 means no time limit. 0 stops at once, because the timer thread sets parado as soon as it
    // starts.
    const auto segundos = op.inteiro("--segundos", 0, 100000000, -1);
    // The verification budget in seconds, defaulting to kOrcamentoVerificacao.
    const double orcamento = static_cast<double>(
        op.inteiro("--tempo-maximo", 0, INT64_MAX, static_cast<std::int64_t>(kOrcamentoVerificacao)));
    std::optional<AleatorioPadrao> rng;
    if (op.tem("--semente"))
        rng.emplace(static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX)));
    else
        rng.emplace();
    const std::optional<std::vector<std::string>> trevos = trevosDaOpcao(op, *jogo, *rng, false);
    // e.filtro only borrows the filter; filtro keeps it alive until the function returns.
    const auto filtro = filtroDaOpcao(op, universo, e.criterio.marcado, paradoGlobal());
    e.filtro = filtro.get();

    const auto& c = e.criterio;
    // When marcado, condicao and garantia are all equal, the closure is enumerated as every
    // combination instead of being searched.
    const bool completo = c.marcado == c.condicao && c.garantia == c.marcado;

    // Path A: the smallest stored matrix of the criterion, when one is stored.
    std::optional<std::vector<std::string>> matriz;
    std::string arquivoMatriz;
    if (op.tem("--usar-matriz")) {
        const std::string nome = nomeMatriz(c);
        const InfoMatriz info = leInfoMatrizBiblioteca(QString::fromStdString(pastaMatrizes(op)),
                                                       pastaBibliotecaMatrizes(pastaDadosCli()), nome);
        arquivoMatriz = info.arquivo;
        const RotulosMatriz rotulos = rotulosMatriz(info, nome);
        if (!rotulos.aviso.empty()) {
            std::cerr << rotulos.aviso << '\n';
            return 1;
        }
        // The label "0" marks that no matrix is stored, and the message then tells which path
        // generation falls back to.
        if (rotulos.bilhetes != "0") {
            QStringList linhas;
            if (!leArquivoTexto(QString::fromStdString(arquivoMatriz), linhas)) {
                std::cerr << mensagemErroLeitura(arquivoMatriz) << '\n';
                return 1;
            }
            matriz.emplace();
            for (const QString& l : linhas)
                matriz->push_back(l.toStdString());
        } else {
            std::cerr << "Nenhuma matriz guardada em " << arquivoMatriz << "; "
                      << (completo                 ? "gerando todas as combinações."
                          : c.condicao > c.marcado ? "sem ela não há fechamento."
                                                   : "gerando pela busca aleatória.")
                      << '\n';
        }
    }
    // With no matrix, a criterion that is not complete and condicao above marcado, neither the
    // enumeration nor the search applies, so the command fails.
    if (!matriz && !completo && c.condicao > c.marcado) {
        std::cerr << "Matriz não existe.\n";
        return 1;
    }

    std::atomic<bool>& parado = paradoGlobal();
    instalaParar();
    std::atomic<bool> fim{false};
    std::thread relogio;
    // The timer polls every 20 ms and sets parado at the deadline; it also sets parado when fim
    // ends the wait early.
    if (segundos >= 0)
        relogio = std::thread([&] {
            const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
            while (!fim && std::chrono::steady_clock::now() < ate)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            parado = true;
        });
    // Its destructor runs on every return and on exceptions, setting fim and joining the timer,
    // since destroying a joinable std::thread would call std::terminate. Because it is declared
    // after relogio, it is destroyed first.
    struct Encerra {
        std::atomic<bool>& fim;
        std::thread& t;
        ~Encerra() {
            fim = true;
            if (t.joinable()) t.join();
        }
    } encerra{fim, relogio};

    ProgressoGeracao prog;
    std::vector<std::string> fechamento;
    std::string rotulo;
    std::string rotuloVerificacao; // --ate-garantir: the verification that ended the search
    std::optional<PlanoVerificacao> verificacaoLonga; // --ate-garantir: the one too long to run
    int status = 0;
    if (matriz) {
        std::cerr << kMensagemCarregandoMatriz << '\n';
        const ResultadoCargaMatriz r = carregaMatriz(*matriz, e, arquivoMatriz, parado, prog);
        if (!r.mensagem.empty()) std::cerr << r.mensagem << '\n';
        std::cerr << r.status << '\n';
        // A load that clears the closure prints the zero-ticket label and exits with 1.
        if (r.limpaFechamento) {
            std::cerr << textoEnumeracaoFinal(0, false, 0) << '\n';
            return 1;
        }
        // Takes the tickets the load placed in prog.
        fechamento = prog.retira();
        rotulo = textoEnumeracaoFinal(fechamento.size(), false, 0);
    } else if (completo) {
        geracompleto(e, parado, prog);
        fechamento = prog.retira();
        rotulo = textoEnumeracaoFinal(fechamento.size(), false, 0);
    } else {
        const bool ateGarantir = op.tem("--ate-garantir");
        // Even a closure of one ticket beyond the budget: refused before the player waits on the search.
        if (ateGarantir && !op.tem("--completa")) {
            const PlanoVerificacao plano =
                planejaVerificacao(verificacaoDa(e), {umBilhete(e)}, orcamento, parado);
            // A stop during planning returns the interrupted status before any search starts.
            if (parado) return kStatusInterrompido;
            if (!plano.cabe) {
                std::cerr << recusaVerificacaoLonga(plano) << '\n';
                return 2;
            }
        }
        // The search never ends by itself: say what ends it before the user waits on a silent terminal.
        std::cerr << "A busca não termina sozinha: segue até "
                  << (ateGarantir ? "a verificação garantir o fechamento, " : "") << "--max (bilhetes), "
                  << "--segundos ou Ctrl+C.\n";
        BuscaAleatoria busca(e, {}, *rng, parado, prog);
        try {
            if (ateGarantir) {
                if (const auto r = buscaAteGarantir(busca, e, orcamento, op.tem("--completa"), verificacaoLonga,
                                                    parado, prog, *rng))
                    rotuloVerificacao = *r;
            } else {
                busca.executa();
            }
        } catch (const ErroArquitetura32&) {
            std::cerr << kMensagem32BitsGerar << '\n';
            status = 1;
        }
        fechamento = busca.fechamento();
        // The label reports the closure size, the combinations tried and the exact number of draws
        // of the variable part.
        rotulo = textoBusca(fechamento.size(), prog.combinacoes,
                            sorteiosExatos(e.criterio.variaveis(), e.criterio.condicaoVariavel()), false, 0);
    }

    // With --saida the closure goes to the file, and a failed write sets status 1; otherwise the
    // closure goes to stdout.
    if (op.tem("--saida")) {
        if (!gravaFechamento(op.valor("--saida"), lido, e.criterio, fechamento,
                             trevos.value_or(std::vector<std::string>{})))
            status = 1;
    } else {
        imprimeBilhetes(fechamento);
    }
    // The trevos are printed to stdout even when the closure went to a file.
    if (trevos) {
        std::cout << "Trevos:\n";
        imprimeBilhetes(*trevos);
    }
    std::cerr << rotulo << '\n';
    if (!rotuloVerificacao.empty()) std::cerr << rotuloVerificacao << '\n';
    // A verification too long to run sets status 2, although the closure found was still output.
    if (verificacaoLonga) {
        std::cerr << recusaVerificacaoLonga(*verificacaoLonga) << '\n';
        status = 2;
    }
    // Because it is checked last, a filter problem turns any earlier status, even 2, into 1.
    if (filtro && relataFiltro(*filtro, prog.descartes) != 0) status = 1;
    return status;
}

} // namespace kembra::cli
