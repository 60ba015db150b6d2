#include "argumentos.h"
#include "comandos.h"

#include "core/concursos.h"
#include "core/editorfiltros.h"
#include "core/padroes.h"
#include "platform/resultados.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>

namespace kembra::cli {

// "padroes filtros": the .kbf lines that a result creates from the game's patterns, one "Manter" each.
int comandoPadroes(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "filtros")
        throw ErroUso{"Use: padroes filtros --jogo CODIGO (--concurso N | --numeros \"NN ...\")."};
    const Opcoes op({args.begin() + 1, args.end()}, {"--jogo", "--numeros", "--concurso", "--padroes"});
    op.exige({"--jogo"});
    if (op.tem("--numeros") == op.tem("--concurso")) throw ErroUso{"Use --concurso ou --numeros, um dos dois."};
    const TModalidade& jogo = leJogo(op, {});
    std::string dezenas;
    if (op.tem("--concurso")) {
        // The contest as the "Concursos" tab shows it, from the store in the work folder.
        const std::string_view codigo = codigoconcurso(jogo, false, false);
        if (codigo.empty())
            throw ErroUso{"O jogo " + std::string(jogo.codigomodalidade) + " não tem arquivos de concursos."};
        const QString numero = QString::number(op.inteiro("--concurso", 1, 999999));
        const ArmazemConcursos armazem(pastaTrabalho());
        const auto c = armazem.le(codigo, numero);
        if (!c) throw ErroArquivo{"Concurso não encontrado: " +
                                  QDir::toNativeSeparators(armazem.caminho(codigo, numero)).toStdString()};
        // The numbers as the tab shows them: a +Milionária line also carries the trevos.
        dezenas = exibeConcurso(jogo, codigo, *c).dezenas;
    } else {
        dezenas = op.valor("--numeros");
    }
    const auto v = numeros(op.tem("--concurso") ? "--concurso" : "--numeros", dezenas,
                           jogo.universo > 0 ? jogo.universo : 100);
    if (v.empty()) {
        std::cerr << msgCarregueConcurso << '\n';
        return 1;
    }
    const std::string arquivo =
        op.tem("--padroes") ? op.valor("--padroes") : arquivoPadroes(jogo.codigomodalidade);
    // A game without a pattern file has no patterns.
    const auto padroes =
        QFileInfo::exists(QString::fromStdString(arquivo)) ? lePadroes(linhasDe(arquivo)) : std::vector<Padrao>{};
    if (padroes.empty()) {
        std::cerr << msgCadastrePadrao << '\n';
        return 1;
    }
    for (const auto& f : filtrosDoConcurso(textoDosNumeros(v), padroes))
        std::cout << linhaKbf(f) << '\n';
    return 0;
}

} // namespace kembra::cli
