#include "argumentos.h"
#include "comandos.h"

#include "core/aleatorio.h"
#include "core/arquivos.h"

#include <iostream>
#include <optional>

namespace kembra::cli {

// Every ticket of the first file joined with every ticket of the second that shares no number with it.
int comandoCombinar(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    const Opcoes op(args, {}, {}, &pos);
    if (pos.size() != 4) throw ErroUso{"Informe ARQUIVO1 N1 ARQUIVO2 N2."};
    const int n1 = static_cast<int>(inteiro("N1", pos[1], 1, 100));
    const int n2 = static_cast<int>(inteiro("N2", pos[3], 1, 100));
    const auto a = leBilhetesDe(pos[0], n1).bilhetes;
    const auto b = leBilhetesDe(pos[2], n2).bilhetes;
    // Written as it is made: 20,000 x 20,000 lines would not fit in memory.
    const std::size_t total = combina(a, b, n1, n2, [](const std::string& t) { imprimeBilhete(t); });
    terminaSaida();
    std::cerr << "Total resultante: " << total << '\n';
    return 0;
}

// A number of distinct tickets of a closure, optionally cut to fewer numbers each.
int comandoLimitar(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    const Opcoes op(args, {"--quantidade", "--numeros", "--ordem", "--semente", "--marcado"}, {}, &pos);
    if (pos.size() != 1) throw ErroUso{"Informe um único arquivo de fechamento."};
    const int quantidade = static_cast<int>(op.inteiro("--quantidade", 1, 100000000));
    const int numeros = static_cast<int>(op.inteiro("--numeros", 1, 100, 0));
    const int marcado = static_cast<int>(op.inteiro("--marcado", 1, 100, 0));
    OrdemLimite ordem = OrdemLimite::Aleatorio;
    if (op.tem("--ordem")) {
        const std::string& o = op.valor("--ordem");
        if (o == "inicio") ordem = OrdemLimite::InicioParaFim;
        else if (o == "fim") ordem = OrdemLimite::FimParaInicio;
        else if (o != "aleatorio") throw ErroUso{"--ordem deve ser aleatorio, inicio ou fim."};
    }
    std::optional<AleatorioPadrao> rng;
    if (op.tem("--semente")) rng.emplace(static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX)));
    else rng.emplace();

    const auto fechamento = leBilhetesDe(pos[0], marcado).bilhetes;
    const auto r = limita(fechamento, quantidade, numeros, ordem, *rng);
    imprimeBilhetes(r);
    std::cerr << textoLimite(r.size(), std::min(quantidade, static_cast<int>(fechamento.size()))) << '\n';
    return 0;
}

} // namespace kembra::cli
