/*
 * Prints one statistic of a results file for a game: frequency, delay, sums, CSN ranks, set
 * frequencies or cycles, with an optional chart image for the first four. The chosen mode is found
 * first, then options tied to other modes are refused. The results are read once, and one branch
 * per mode prints its lines to stdout and its warnings to stderr. Chart writing builds a
 * short-lived QApplication only when a chart file is asked for.
 */
#include "argumentos.h"
#include "comandos.h"

#include "core/concursos.h"
#include "core/estatisticas.h"
#include "render/graficoestatistica.h"

#include <QApplication>
#include <QChart>

#include <iostream>
#include <memory>

namespace kembra::cli {

namespace {

// The modes, exactly one of which must be given; --conjuntos takes a value while the rest are
// flags.
const std::vector<std::string> kModos = {"--frequencia", "--atraso",    "--somas",
                                         "--csn",        "--conjuntos", "--ciclos"};

// The results list: conference lines as they are, results-file lines given their leading blank.
std::vector<std::string> listaDeResultados(const std::string& arquivo) {
    std::vector<std::string> linhas = linhasDe(arquivo);
    for (auto& l : linhas)
        if (!l.empty() && l.front() != ' ') l.insert(0, 1, ' ');
    return linhas;
}

void imprime(const std::vector<std::string>& linhas) {
    for (const auto& l : linhas)
        std::cout << l << '\n';
}

void imprimePontos(const std::vector<PontoGrafico>& pontos) {
    for (const auto& p : pontos)
        std::cout << p.rotulo << " / " << static_cast<long long>(p.y) << '\n';
}

// Returns the exit status: 0 when the chart was saved at 1200x700, or 1 with the reason written to
// stderr.
int gravaGrafico(const std::string& arquivo, TipoGrafico tipo, const std::vector<PontoGrafico>& pontos) {
    // Charts are widgets: drawn without a screen unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and to the argv pointers, so both are local to this
    // function and outlive app.
    int argc = 1;
    char nome[] = "kembra-cli";
    char* argv[] = {nome, nullptr};
    QApplication app(argc, argv);
    // Declared after app, so the chart is destroyed before the QApplication it was built under.
    const std::unique_ptr<QChart> grafico(montaGrafico(tipo, pontos));
    QString motivo;
    if (!salvaGrafico(grafico.get(), QString::fromStdString(arquivo), 1200, 700, &motivo)) {
        std::cerr << "Não foi possível gravar o gráfico em \"" << arquivo << "\": " << motivo.toStdString()
                  << ".\n";
        return 1;
    }
    return 0;
}

} // namespace

int comandoEstatisticas(const std::vector<std::string>& args) {
    const Opcoes op(args,
                    {"--jogo", "--universo", "--resultados", "--conjuntos", "--minimo", "--padrao",
                     "--filtro", "--grafico"},
                    {"--frequencia", "--atraso", "--somas", "--csn", "--maximos", "--ciclos", "--detalhar"});
    op.exige({"--jogo", "--resultados"});
    std::string modo;
    // Scans every mode so that a second one is named alongside the first in the error, e.g.
    // --somas with --csn.
    for (const auto& m : kModos)
        if (op.tem(m)) {
            if (!modo.empty()) throw ErroUso{"Escolha só uma estatística: " + modo + " ou " + m + "."};
            modo = m;
        }
    if (modo.empty())
        throw ErroUso{
            "Escolha a estatística: --frequencia, --atraso, --somas, --csn, --conjuntos K ou --ciclos."};
    // Refuses any given option from the first list unless the chosen mode is in the second list,
    // e.g. --minimo with --ciclos.
    const auto exigeModo = [&](std::initializer_list<const char*> opcoes,
                               std::initializer_list<const char*> modos) {
        for (const char* o : opcoes) {
            if (!op.tem(o)) continue;
            bool vale = false;
            for (const char* m : modos)
                vale = vale || modo == m;
            if (!vale) throw ErroUso{std::string(o) + " não vale com " + modo + "."};
        }
    };
    exigeModo({"--minimo", "--maximos"}, {"--conjuntos"});
    exigeModo({"--detalhar", "--padrao", "--filtro"}, {"--ciclos"});
    exigeModo({"--grafico"}, {"--frequencia", "--atraso", "--somas", "--csn"});

    const TModalidade& jogo = leJogo(op, "");
    // --universo defaults to 100 within 2..100, and universoDe receives it together with the game.
    const int universo = universoDe(jogo, static_cast<int>(op.inteiro("--universo", 2, 100, 100)));
    const ResultadosLidos r = leResultadosEstatistica(listaDeResultados(op.valor("--resultados")));
    // Skipped lines are reported but do not stop the statistic.
    if (r.ignoradas > 0) std::cerr << textoIgnoradas(r.ignoradas) << '\n';
    // An empty results file is no statistic, whichever is asked, as filtrar refuses an empty filter.
    if (r.linhas.empty()) {
        std::cerr << avisoSemResultados << '\n';
        return 1;
    }
    // An empty string stands for no chart in the branches below.
    const std::string grafico = op.tem("--grafico") ? op.valor("--grafico") : std::string();

    if (modo == "--frequencia" || modo == "--atraso") {
        const bool freq = modo == "--frequencia";
        // Only the delay needs the universe.
        const EstatisticaNumeros e = freq ? frequencia(r) : atraso(r, universo);
        imprime(e.itens);
        return grafico.empty()
                   ? 0
                   : gravaGrafico(grafico, freq ? TipoGrafico::Frequencia : TipoGrafico::Atraso, e.pontos);
    }
    if (modo == "--somas") {
        const auto p = somas(r);
        imprimePontos(p);
        return grafico.empty() ? 0 : gravaGrafico(grafico, TipoGrafico::Somas, p);
    }
    if (modo == "--csn") {
        const int sorteados = sorteadosDe(jogo);
        const auto p = serieCsn(r, universo, sorteados);
        if (!p) {
            std::cerr << avisoCsnPoucos << '\n';
            return 1;
        }
        // The exact ranks: those of the wider pools pass what the chart's values hold.
        const auto csns = csnsDosResultados(r, universo, sorteados);
        // Labels come from the chart series p and values from csns, matched by index.
        for (std::size_t i = 0; i < csns.size(); ++i)
            std::cout << (*p)[i].rotulo << " / " << textoNatural(csns[i]) << '\n';
        return grafico.empty() ? 0 : gravaGrafico(grafico, TipoGrafico::Csn, *p);
    }
    if (modo == "--conjuntos") {
        OpcoesConjuntos oc;
        oc.universo = universo;
        oc.k = static_cast<int>(op.inteiro("--conjuntos", 1, 20));
        // --minimo defaults to 1 and accepts negative values.
        oc.minimo = static_cast<int>(op.inteiro("--minimo", -1000000000, 1000000000, 1));
        oc.soMaximos = op.tem("--maximos");
        instalaParar();
        const auto c = frequenciaConjuntos(r, oc, &paradoGlobal());
        imprime(c.linhas);
        std::cerr << c.status << '\n';
        // A cancelled count still prints what it gathered, but exits with 1.
        return c.cancelado ? 1 : 0;
    }

    OpcoesCiclo oc;
    oc.universo = universo;
    oc.detalhar = op.tem("--detalhar");
    if (op.tem("--padrao")) oc.padrao = textoDosNumeros(numeros("--padrao", op.valor("--padrao"), universo));
    std::unique_ptr<AvaliadorFiltro> filtro;
    if (op.tem("--filtro")) {
        ContextoFiltro contexto;
        contexto.universo = universo;
        // The marked count is taken from the number of groups in the first result line.
        contexto.marcado = r.linhas.empty() ? 0 : static_cast<int>(r.linhas.front().grupos.size());
        std::vector<EntradaFiltro> entradas = leFiltroKbf(op.valor("--filtro"));
        if (entradas.empty()) {
            std::cerr << textoSemFiltros(op.valor("--filtro")) << '\n';
            return 1;
        }
        filtro = std::make_unique<AvaliadorFiltro>(std::move(entradas), contexto);
        // Captures the owning pointer by reference; that pointer lives until the function returns,
        // after ciclos has used it.
        oc.filtro = [&filtro](std::string_view l) { return filtro->mantem(l); };
    }
    imprime(ciclos(r, oc));
    if (filtro) {
        for (const auto& m : filtro->mensagens())
            std::cerr << m << '\n';
        // Any filter message makes the exit status 1, even though the cycles were already printed.
        if (!filtro->mensagens().empty()) return 1;
    }
    return 0;
}

} // namespace kembra::cli
