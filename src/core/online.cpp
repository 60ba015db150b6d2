#include "online.h"

#include "bilhete.h"

namespace kembra {

namespace {

constexpr std::array<std::string_view, 12> kMeses = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                     "Maio",     "Junho",     "Julho",    "Agosto",
                                                     "Setembro", "Outubro",   "Novembro", "Dezembro"};
constexpr std::array<std::string_view, 12> kAbreviacoes = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                           "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

std::string substitui(std::string s, std::string_view de, std::string_view por) {
    for (std::size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + por.size()))
        s.replace(p, de.size(), por);
    return s;
}

// Numbers lose the leading zero only after a blank, so 30 and 50 keep theirs; clovers read "T1 T6".
std::string linhaMilionaria(const std::string& bilhete, const std::string& trevo) {
    std::string t(apara(trevo));
    for (char& c : t)
        if (c == '0') c = 'T';
    return substitui(bilhete, " 0", " ") + " " + t;
}

} // namespace

const std::array<std::string_view, 12>& nomesMeses() {
    return kMeses;
}

bool temListaOnline(std::string_view jogo) {
    return jogo == "TM" || jogo == "DDS" || jogo == "MM";
}

std::vector<std::string> itensOnline(std::string_view jogo) {
    std::vector<std::string> r;
    if (jogo == "DDS") {
        for (auto m : kMeses)
            r.emplace_back(m);
        return r;
    }
    for (int t = 1; t <= kTimes; ++t)
        r.push_back("Time " + doisdigitos(t));
    return r;
}

ListaOnline geraOnline(std::string_view jogo, std::span<const std::string> fechamento,
                       std::span<const std::string> trevos, std::span<const int> itens, Atribuicao atribuicao,
                       Aleatorio* aleatorio) {
    ListaOnline r;
    if (jogo == "MM") {
        for (const std::string& trevo : trevos)
            for (const std::string& bilhete : fechamento)
                r.linhas.push_back(linhaMilionaria(bilhete, trevo));
        return r;
    }
    if (itens.empty()) {
        r.recusa = "Selecione algum item da lista para poder gerar.";
        return r;
    }
    AleatorioPadrao proprio;
    Aleatorio& sorteio = aleatorio ? *aleatorio : proprio;
    const bool meses = jogo == "DDS";
    std::size_t cursor = 0;
    for (const std::string& bilhete : fechamento) {
        int item;
        if (atribuicao == Atribuicao::Sequencial) {
            if (cursor >= itens.size()) cursor = 0;
            item = itens[cursor++];
        } else {
            item = itens[static_cast<std::size_t>(sorteio.entre(0, static_cast<int>(itens.size()) - 1))];
        }
        if (meses && item >= 1 && item <= 12)
            r.linhas.push_back(bilhete + " " + std::string(kAbreviacoes[static_cast<std::size_t>(item - 1)]));
        else
            r.linhas.push_back(bilhete + " TM" + doisdigitos(item));
    }
    return r;
}

} // namespace kembra
