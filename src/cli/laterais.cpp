#include "laterais.h"

#include "argumentos.h"

#include <iostream>

namespace kembra::cli {

FiltroLateral leFiltroLateralDe(const std::string& arquivo, const LeitorMascara& padrao) {
    auto itens = leArquivoFiltroLateral(linhasDe(arquivo));
    if (itens.empty()) throw ErroUso{"O arquivo \"" + arquivo + "\" não tem filtros."};
    for (auto& i : itens) i.marcado = true;
    std::vector<std::string> invalidos;
    FiltroLateral f = compilaFiltroLateral(itens, padrao, &invalidos);
    if (!invalidos.empty()) throw ErroUso{"Filtro inválido em \"" + arquivo + "\": " + invalidos.front() + "."};
    return f;
}

std::vector<Mascara> leFechamentoLateralDe(const std::string& arquivo, std::size_t largura,
                                           const LeitorMascara& bilhete, const std::string& mensagemFormato) {
    const auto linhas = leFechamentoLateral(linhasDe(arquivo), largura);
    if (!linhas) throw ErroUso{mensagemFormato};
    std::vector<Mascara> r;
    for (const auto& l : *linhas) {
        const auto m = bilhete(l);
        if (!m) throw ErroUso{mensagemFormato};
        r.push_back(*m);
    }
    return r;
}

void imprimeLinhas(const std::vector<std::string>& linhas) {
    std::string saida;
    for (const auto& l : linhas) saida += l + '\n';
    std::fwrite(saida.data(), 1, saida.size(), stdout);
    std::fflush(stdout);
}

int filtraLateral(const std::vector<Mascara>& bilhetes, const FiltroLateral& filtro,
                  const std::function<std::string(const Mascara&)>& texto) {
    std::vector<std::string> mantidos;
    for (const auto& b : bilhetes)
        if (filtro.aceita(b)) mantidos.push_back(texto(b));
    imprimeLinhas(mantidos);
    std::cerr << "Antes do Filtro: " << bilhetes.size() << '\n'
              << "Eliminados pelo filtro: " << bilhetes.size() - mantidos.size() << '\n';
    return 0;
}

} // namespace kembra::cli
