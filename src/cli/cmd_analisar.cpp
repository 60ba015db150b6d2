// kembra-cli analisar: how a set of numbers, or every closure ticket, behaved in a results list.
#include "argumentos.h"
#include "comandos.h"
#include "leituraconferencia.h"

#include "core/analise.h"
#include "core/concursos.h"

#include <iostream>

namespace kembra::cli {

int comandoAnalisar(const std::vector<std::string>& args) {
    const Opcoes op(
        args, {"--jogo", "--resultados", "--numeros", "--garantia", "--condicao", "--fechamento", "--ordena"},
        {"--somente-condicao"});
    op.exige({"--resultados"});
    // Exactly one of --numeros and --fechamento must be given: equal presence means both are there
    // or neither is.
    if (op.tem("--numeros") == op.tem("--fechamento")) throw ErroUso{"Use --numeros ou --fechamento."};
    if (op.tem("--somente-condicao") && !op.tem("--fechamento"))
        throw ErroUso{"--somente-condicao vale só com --fechamento."};
    const TModalidade& jogo = leJogo(op, "");
    const auto resultados = leResultadosDe(op.valor("--resultados"), jogo);
    // The condition defaults to the size of a result, so the selection's analysis runs.
    int tamanho = 0;
    // The count is taken from the first nonblank result line only; if every line is blank, tamanho
    // stays 0 and so does the default condition.
    for (const auto& l : resultados)
        if (!apara(l).empty()) {
            // The line gets the leading blank that result lines carry elsewhere, for example the "
            // " prefix leResultadosDe adds to imported contests.
            tamanho = numerosDe(" " + std::string(apara(l)));
            break;
        }
    ParametrosAnalise p;
    p.condicao = static_cast<int>(op.inteiro("--condicao", 0, 100, tamanho));
    // Without --garantia, the guarantee equals the condition, so a bare call asks for the full
    // result size in both.
    p.garantia = static_cast<int>(op.inteiro("--garantia", 0, 100, p.condicao));

    if (op.tem("--numeros")) {
        p.selecao = true;
        const std::string conjunto = normalizaDezenas(op.valor("--numeros"));
        if (conjunto.empty()) throw ErroUso{"--numeros não tem números."};
        const auto campos = camposAnalise(analisanumeros(conjunto, resultados, p));
        for (std::size_t i = 0; i < campos.size(); ++i)
            std::cout << kRotulosAnalise[i] << ": " << campos[i] << '\n';
        return 0;
    }
    TabelaAnalise tabela;
    // The stop handler is installed before the long closure loop, which polls paradoGlobal to end
    // early on Ctrl+C.
    instalaParar();
    const int n = analisaFechamento(tabela, semComentarios(op.valor("--fechamento")), resultados, p,
                                    op.tem("--somente-condicao"), &paradoGlobal());
    // --ordena takes a column from 1 to 10, and tabela sorts in place before printing.
    if (op.tem("--ordena")) tabela.ordena(static_cast<int>(op.inteiro("--ordena", 1, 10)));
    for (const auto& linha : tabela.linhas()) {
        // The first row always prints; later rows with an empty column 1 are skipped. Column 0 is
        // never printed, and columns join with ';'.
        if (&linha != &tabela.linhas().front() && linha[1].empty()) continue;
        for (std::size_t c = 1; c < linha.size(); ++c)
            std::cout << (c > 1 ? ";" : "") << apara(linha[c]);
        std::cout << '\n';
    }
    // The inserted-analysis count goes to standard error, so standard output holds only the table.
    std::cerr << kAnalisesInseridas << n << '\n';
    return 0;
}

} // namespace kembra::cli
