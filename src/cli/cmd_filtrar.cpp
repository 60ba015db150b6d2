#include "argumentos.h"
#include "comandos.h"

#include "core/filtros.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace kembra::cli {

// Applies every entry of a filter file to the tickets read, as "Aplicar filtro" does.
int comandoFiltrar(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--filtro", "--jogo", "--marcado", "--fechamento", "--conferencia", "--descartes"}, {},
                    &arquivos);
    op.exige({"--filtro"});
    if (arquivos.size() > 1) throw ErroUso{"Informe no máximo um arquivo de bilhetes."};
    const TModalidade* jogo = op.tem("--jogo") ? &leJogo(op, {}) : nullptr;
    const int marcado = static_cast<int>(op.inteiro("--marcado", 1, 100, 0));
    const int quantosDescartes = static_cast<int>(op.inteiro("--descartes", 0, 1000000, 0));

    std::vector<EntradaFiltro> compilados = leFiltroKbf(op.valor("--filtro"));
    // Keeping everything would look like a filter that eliminated nothing.
    if (compilados.empty()) {
        std::cerr << textoSemFiltros(op.valor("--filtro")) << '\n';
        return 1;
    }
    const bool temCsn =
        std::any_of(compilados.begin(), compilados.end(), [](const EntradaFiltro& e) { return e.tipo == TipoFiltro::Csn; });
    // The CSN is a rank among the game's combinations: without them every ticket would be eliminated.
    if (temCsn && (!jogo || jogo->universo == 0 || marcado == 0))
        throw ErroUso{"O filtro de número de sequência (CSN) precisa de --jogo (com universo fixo) e --marcado."};
    const std::vector<std::string> fechamento = op.tem("--fechamento") ? linhasDe(op.valor("--fechamento"))
                                                                        : std::vector<std::string>{};
    const std::vector<std::string> conferencia = op.tem("--conferencia") ? linhasDe(op.valor("--conferencia"))
                                                                          : std::vector<std::string>{};
    ContextoFiltro contexto;
    contexto.fechamento = [&fechamento]() -> const std::vector<std::string>& { return fechamento; };
    contexto.conferencia = [&conferencia]() -> const std::vector<std::string>& { return conferencia; };
    contexto.universo = jogo ? jogo->universo : 0;
    contexto.marcado = marcado;
    AvaliadorFiltro avaliador(std::move(compilados), contexto);
    // Kind 13 compares each ticket with the ones kept before it (and with --fechamento), as "Aplicar filtro".
    avaliador.acumulaFechamento(fechamento);
    if (quantosDescartes > 0) avaliador.ativaDescartes(quantosDescartes);

    const auto lidos = leBilhetesDe(arquivos.empty() ? std::string() : arquivos.front(), marcado).bilhetes;
    std::vector<std::string> mantidos;
    for (const auto& b : lidos) {
        if (avaliador.parado()) break;
        if (avaliador.mantem(b)) mantidos.push_back(b);
    }
    for (const auto& m : avaliador.mensagens()) std::cerr << m << '\n';
    // A pass stopped by a rule error changes nothing: no ticket goes out.
    if (avaliador.parado()) {
        std::cerr << "Filtro cancelado.\n";
        return 1;
    }
    imprimeBilhetes(mantidos);
    for (const auto& d : avaliador.linhasDescartes()) std::cerr << d << '\n';
    std::cerr << mantidos.size() << ". Sendo " << (lidos.size() - mantidos.size()) << " eliminados pelo filtro.\n";
    return 0;
}

} // namespace kembra::cli
