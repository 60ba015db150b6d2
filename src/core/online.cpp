/*
 * Builds the extra part that some games put on each line, and turns closures into finished lines.
 * Timemania (TM) lines get a club number, Dia de Sorte (DDS) lines a month abbreviation, and
 * +Milionária (MM) tickets are joined with each clover line. Downloaded club names are mapped back
 * to the spelling of the club list by comparing normalized keys. The item lists hold 1-based
 * positions into the month and club tables.
 */
#include "online.h"

#include "bilhete.h"
#include "concursos.h"

#include <cctype>

namespace kembra {

namespace {

// Index 0 is January. kAbreviacoes follows the same order, so a month item n maps to position n -
// 1 in both tables.
constexpr std::array<std::string_view, 12> kMeses = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                     "Maio",     "Junho",     "Julho",    "Agosto",
                                                     "Setembro", "Outubro",   "Novembro", "Dezembro"};
// The Timemania clubs in the order of the slip's numbers (TM01 is the first).
constexpr std::array<std::string_view, kTimes> kClubes = {
    "ABC-RN",           "Altos-PI",        "América-MG",
    "América-RN",       "Aparecidense-GO", "Athletico-PR",
    "Atlético-AC",      "Atlético-CE",     "Atlético-GO",
    "Atlético-MG",      "Avaí-SC",         "Bahia-BA",
    "Boa Esporte-MG",   "Boavista-RJ",     "Botafogo-PB",
    "Botafogo-RJ",      "Botafogo-SP",     "Bragantino-SP",
    "Brasil-RS",        "Brasiliense-DF",  "Brusque-SC",
    "Campinense-PB",    "Caxias-RS",       "Ceará-CE",
    "Chapecoense-SC",   "Cianorte-PR",     "Confiança-SE",
    "Corinthians-SP",   "Coritiba-PR",     "CRB-AL",
    "Criciúma-SC",      "Cruzeiro-MG",     "CSA-AL",
    "Cuiabá-MT",        "Ferroviária-SP",  "Ferroviário-CE",
    "Figueirense-SC",   "Flamengo-RJ",     "Floresta-CE",
    "Fluminense-RJ",    "Fortaleza-CE",    "Goiás-GO",
    "Grêmio-RS",        "Guarani-SP",      "Imperatriz-MA",
    "Internacional-RS", "Ituano-SP",       "Jacuipense-BA",
    "Joinville-SC",     "Juazeirense-BA",  "Juventude-RS",
    "Londrina-PR",      "Luverdense-MT",   "Manaus-AM",
    "Mirassol-SP",      "Moto Club-MA",    "Náutico-PE",
    "Novorizontino-SP", "Oeste-SP",        "Operário-PR",
    "Palmeiras-SP",     "Paraná-PR",       "Paysandu-PA",
    "Ponte Preta-SP",   "Remo-PA",         "Sampaio Corrêa-MA",
    "Santa Cruz-PE",    "Santos-SP",       "São Bento-SP",
    "São José-RS",      "São Paulo-SP",    "São Raimundo-RR",
    "Sport-PE",         "Tombense-MG",     "Treze-PB",
    "Vasco-RJ",         "Vila Nova-GO",    "Vitória-BA",
    "Volta Redonda-RJ", "Ypiranga-RS"};

// A club compared by its letters and its state, without case, accents or blanks: "CRICIUMA /SC",
// "Criciúma-SC" and "A B C/RN" read as the list reads them.
std::string chaveClube(std::string_view nome, char separador) {
    // The name is split at the last separator. A name without a separator yields an empty key,
    // which never matches a club. Example: "CRICIUMA /SC" gives "CRICIUMA/SC".
    const std::size_t corte = nome.rfind(separador);
    if (corte == std::string_view::npos) return {};
    std::string chave;
    for (const char c : removeacentos(nome.substr(0, corte)))
        if (std::isalpha(static_cast<unsigned char>(c)))
            chave += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    chave += '/';
    for (const char c : nome.substr(corte + 1))
        if (std::isalpha(static_cast<unsigned char>(c)))
            chave += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return chave;
}

constexpr std::array<std::string_view, 12> kAbreviacoes = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                           "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

std::string substitui(std::string s, std::string_view de, std::string_view por) {
    // The search resumes after the inserted text, so replacing " 0" by " " never re-reads the text
    // it just inserted. Example: " 05 07" becomes " 5 7".
    for (std::size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + por.size()))
        s.replace(p, de.size(), por);
    return s;
}

// Numbers lose the leading zero only after a blank, so 30 and 50 keep theirs; clovers read "T1 T6".
std::string linhaMilionaria(const std::string& bilhete, const std::string& trevo) {
    // The clover line is trimmed and every '0' becomes 'T', so "01 06" reads "T1 T6".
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

// Every game other than DDS gets the club list, not only TM.
std::vector<std::string> itensOnline(std::string_view jogo) {
    std::vector<std::string> r;
    if (jogo == "DDS") {
        for (auto m : kMeses)
            r.emplace_back(m);
        return r;
    }
    for (auto c : kClubes)
        r.emplace_back(c);
    return r;
}

const std::array<std::string_view, kTimes>& nomesClubes() {
    return kClubes;
}

std::string nomeDoClube(std::string_view operador) {
    // As downloaded ("CRICIUMA /SC") or as shown and saved back ("Criciúma-SC").
    const std::string chave = chaveClube(operador, operador.find('/') != std::string_view::npos ? '/' : '-');
    // When there is no key or no club matches, the name is returned unchanged.
    if (!chave.empty())
        for (auto c : kClubes)
            if (chaveClube(c, '-') == chave) return std::string(c);
    return std::string(operador);
}

ListaOnline geraOnline(std::string_view jogo, std::span<const std::string> fechamento,
                       std::span<const std::string> trevos, std::span<const int> itens, Atribuicao atribuicao,
                       Aleatorio* aleatorio) {
    ListaOnline r;
    // The clovers form the outer loop, so the lines are grouped by clover line, and their count is
    // clover lines times tickets. The selected items are ignored here, and an empty clover list
    // gives no lines and no refusal.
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
    // The local generator is used only when the caller passes none.
    AleatorioPadrao proprio;
    Aleatorio& sorteio = aleatorio ? *aleatorio : proprio;
    const bool meses = jogo == "DDS";
    std::size_t cursor = 0;
    for (const std::string& bilhete : fechamento) {
        int item;
        // Sequential assignment cycles through the selected items. With items {3, 7} and three
        // tickets, the tickets get 3, 7, 3.
        if (atribuicao == Atribuicao::Sequencial) {
            if (cursor >= itens.size()) cursor = 0;
            item = itens[cursor++];
        } else {
            item = itens[static_cast<std::size_t>(sorteio.entre(0, static_cast<int>(itens.size()) - 1))];
        }
        // Only 1 to 12 count as months. Any other item, even in DDS, is written as "TM" followed
        // by its two-digit form.
        if (meses && item >= 1 && item <= 12)
            r.linhas.push_back(bilhete + " " + std::string(kAbreviacoes[static_cast<std::size_t>(item - 1)]));
        else
            r.linhas.push_back(bilhete + " TM" + doisdigitos(item));
    }
    return r;
}

} // namespace kembra
