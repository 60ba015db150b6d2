#include "seletor.h"

#include <algorithm>
#include <charconv>

namespace kembra {

namespace {

// Numbers of a typed or ticket text: blank-separated groups, "00" is 100. Groups that are not an
// integer, and values outside 1..100, are skipped.
std::vector<int> numerosDoTexto(std::string_view texto) {
    std::vector<int> r;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'))
            ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && texto[i] != ' ' && texto[i] != '\t')
            ++i;
        const std::string_view grupo = texto.substr(inicio, i - inicio);
        if (grupo.empty()) continue;
        if (grupo == "00") {
            r.push_back(100);
            continue;
        }
        int n = 0;
        const auto [ptr, ec] = std::from_chars(grupo.data(), grupo.data() + grupo.size(), n);
        if (ec != std::errc() || ptr != grupo.data() + grupo.size()) continue;
        if (n >= 1 && n <= 100) r.push_back(n);
    }
    return r;
}

} // namespace

Seletor::Seletor(int universo) : universo_(100) {
    estados_.fill(Estado::Livre);
    defineUniverso(universo);
}

void Seletor::defineUniverso(int universo) {
    // The state table only holds 1..100.
    universo_ = std::clamp(universo, 1, 100);
    for (int n = universo_ + 1; n <= 100; ++n)
        defineEstado(n, Estado::Livre);
}

int Seletor::contaVariaveis() const {
    return static_cast<int>(std::count(estados_.begin() + 1, estados_.end(), Estado::Variavel));
}

int Seletor::contaFixos() const {
    return static_cast<int>(std::count(estados_.begin() + 1, estados_.end(), Estado::Fixo));
}

namespace {
std::string textoDoEstado(const std::array<Estado, 101>& estados, Estado e) {
    std::string r;
    for (int n = 1; n <= 100; ++n)
        if (estados[static_cast<std::size_t>(n)] == e) r += " " + doisdigitos(n);
    return r;
}
} // namespace

std::string Seletor::textoVariaveis() const {
    const std::string r = textoDoEstado(estados_, Estado::Variavel);
    return r.empty() ? " " : r;
}

std::string Seletor::textoFixos() const {
    return textoDoEstado(estados_, Estado::Fixo);
}

std::string Seletor::campoVariaveis() const {
    const std::string r = textoDoEstado(estados_, Estado::Variavel);
    return r.empty() ? r : r.substr(1);
}

std::string Seletor::campoFixos() const {
    const std::string r = textoFixos();
    return r.empty() ? r : r.substr(1);
}

void Seletor::clica(int x, int apostar, int fixo) {
    if (x < 1 || x > universo_) return;
    Estado e = estado(x) == Estado::Livre      ? Estado::Variavel
               : estado(x) == Estado::Variavel ? Estado::Fixo
                                               : Estado::Livre;
    defineEstado(x, e);
    const int v = contaVariaveis();
    const int f = contaFixos();
    // A click that unselects is never turned back into a selection: with too many variable numbers
    // (apostar lowered after choosing) a fixed number could otherwise never be released.
    if (v > apostar - fixo && e != Estado::Livre) e = f < fixo ? Estado::Fixo : Estado::Livre;
    if (f > fixo) e = Estado::Livre;
    defineEstado(x, e);
}

void Seletor::aplicaCampos(std::string_view edit9, std::string_view edit11) {
    marcaVariaveis(edit9, true);
    marcaFixos(edit11, false);
}

void Seletor::limpa() {
    estados_.fill(Estado::Livre);
}

void Seletor::marcaVariaveis(std::string_view bilhete, bool limpaAntes) {
    if (limpaAntes) limpa();
    for (int n : numerosDoTexto(bilhete))
        defineEstado(n, Estado::Variavel);
}

void Seletor::marcaFixos(std::string_view bilhete, bool limpaAntes) {
    if (limpaAntes) limpa();
    for (int n : numerosDoTexto(bilhete))
        defineEstado(n, Estado::Fixo);
}

void Seletor::sorteia(Aleatorio& rng, int apostar, int fixo) {
    limpaAlgarismos();
    if (contaVariaveis() + contaFixos() >= apostar && contaFixos() >= fixo) limpa();

    int livres = 0;
    int variaveis = 0;
    for (int n = 1; n <= universo_; ++n) {
        if (estado(n) == Estado::Livre)
            ++livres;
        else if (estado(n) == Estado::Variavel)
            ++variaveis;
    }
    // The draws only stop on reaching the count, so they also stop when the pool has nothing left
    // to give: apostar or fixo may be larger than the pool allows.
    int selecionados = contaVariaveis() + contaFixos();
    while (selecionados < apostar && livres > 0) {
        const int n = rng.entre(1, universo_);
        if (estado(n) != Estado::Livre) continue;
        defineEstado(n, Estado::Variavel);
        ++selecionados;
        ++variaveis;
        --livres;
    }
    int fixos = contaFixos();
    while (fixos < fixo && variaveis > 0) {
        const int n = rng.entre(1, universo_);
        if (estado(n) != Estado::Variavel) continue;
        defineEstado(n, Estado::Fixo);
        ++fixos;
        --variaveis;
    }
}

int Seletor::espelha() {
    for (int n = 1; n <= universo_; ++n) {
        if (estado(n) == Estado::Livre)
            defineEstado(n, Estado::Variavel);
        else if (estado(n) == Estado::Variavel)
            defineEstado(n, Estado::Livre);
    }
    return contaVariaveis();
}

void Seletor::limpaAlgarismos() {
    esquerda_.fill(false);
    direita_.fill(false);
}

std::vector<int> Seletor::colhidosPorAlgarismos() const {
    std::vector<int> r;
    for (int a = 0; a <= 9; ++a) {
        if (!esquerda(a)) continue;
        for (int b = 0; b <= 9; ++b) {
            if (!direita(b)) continue;
            const int v = a == 0 && b == 0 ? 100 : 10 * a + b;
            if (v <= universo_) r.push_back(v);
        }
    }
    return r;
}

std::string Seletor::marcaAlgNoSeletor(TCriterio& criterio) const {
    const std::vector<int> colhidos = colhidosPorAlgarismos();
    const int total = static_cast<int>(colhidos.size());
    if (criterio.fixo > 0) criterio.fixo = 0;
    if (total > criterio.marcado || total > criterio.apostar) criterio.apostar = total;
    std::string r;
    for (int n : colhidos) {
        if (!r.empty()) r += ' ';
        r += doisdigitos(n);
    }
    return r;
}

void Seletor::verAlgarismos(std::string_view edit9) {
    limpaAlgarismos();
    for (int n : numerosDoTexto(edit9)) {
        const std::string d = doisdigitos(n);
        esquerda_[static_cast<std::size_t>(d[0] - '0')] = true;
        direita_[static_cast<std::size_t>(d[1] - '0')] = true;
    }
}

std::vector<std::string> Seletor::tabelavariaveis() const {
    std::vector<std::string> r;
    for (int n = 1; n <= universo_; ++n)
        if (estado(n) == Estado::Variavel) r.push_back(doisdigitos(n));
    return r;
}

} // namespace kembra
