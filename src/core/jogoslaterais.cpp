/*
 * Handles side-game tickets as masks of (position, value) bits. A selection lists the allowed
 * values per position, Odometro walks every combination of them, and geraLateral turns that walk
 * into a closure by keeping each result not yet covered. FiltroLateral applies rules compiled from
 * text entries, and filtraBilhetesLateral thins a ticket list with it. The rest reads and writes
 * entry, filter-file and closure-file text, builds hit-count reports, draws a random result and
 * cleans a club name into a file name.
 */
#include "jogoslaterais.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kembra {

SelecaoLateral selecaoDe(const RegrasLaterais& r, const Mascara& marcas) {
    SelecaoLateral s(static_cast<std::size_t>(r.posicoes));
    for (int p = 0; p < r.posicoes; ++p)
        s[static_cast<std::size_t>(p)] = valoresNaPosicao(r, marcas, p);
    return s;
}

Mascara mascaraDaSelecao(const RegrasLaterais& r, const SelecaoLateral& s) {
    Mascara m;
    for (std::size_t p = 0; p < s.size(); ++p)
        for (int v : s[p])
            m.marca(r.bit(static_cast<int>(p), v));
    return m;
}

std::vector<int> valoresNaPosicao(const RegrasLaterais& r, const Mascara& m, int posicao) {
    std::vector<int> v;
    for (int x = 0; x < r.valores; ++x)
        if (m.tem(r.bit(posicao, x))) v.push_back(x);
    return v;
}

// The product of the value counts. An empty selection or any empty position gives 0; allowed
// values {2, 3} give 6.
std::uint64_t totalResultados(const SelecaoLateral& s) {
    std::uint64_t t = s.empty() ? 0 : 1;
    for (const auto& p : s)
        t *= p.size();
    return t;
}

Odometro::Odometro(const SelecaoLateral& s) : selecao_(s), indice_(s.size(), 0) {
    vazio_ = totalResultados(s) == 0;
}

std::vector<int> Odometro::valores() const {
    std::vector<int> v(indice_.size());
    for (std::size_t p = 0; p < indice_.size(); ++p)
        v[p] = selecao_[p][indice_[p]];
    return v;
}

Mascara Odometro::mascara(const RegrasLaterais& r) const {
    Mascara m;
    for (std::size_t p = 0; p < indice_.size(); ++p)
        m.marca(r.bit(static_cast<int>(p), selecao_[p][indice_[p]]));
    return m;
}

// Turns like an odometer: the last position changes fastest and carries into the one before, so
// sizes {2, 3} yield (0,0), (0,1), (0,2), (1,0). After the final wrap vazio_ is set, so every
// later call also returns false.
bool Odometro::avanca() {
    if (vazio_) return false;
    for (std::size_t p = indice_.size(); p-- > 0;) {
        if (++indice_[p] < selecao_[p].size()) return true;
        indice_[p] = 0;
    }
    vazio_ = true;
    return false;
}

// A result is covered when a ticket already in the list, including those passed in, has at least
// garantia hits with it. Otherwise its candidate is appended unless it duplicates a ticket or
// aceita rejects it. With completo neither test runs, so every accepted result is appended.
// Stopping through parar keeps what was appended so far.
void geraLateral(const GeracaoLateral& g, std::vector<Mascara>& bilhetes, const std::atomic<bool>& parar,
                 ProgressoLateral* progresso) {
    Odometro od(g.selecao);
    if (progresso) progresso->bilhetes = bilhetes.size();
    for (bool ha = !od.vazio(); ha && !parar.load(std::memory_order_relaxed); ha = od.avanca()) {
        const Mascara o = od.mascara(g.regras);
        bool coberto = false;
        if (!g.completo)
            coberto = std::any_of(bilhetes.begin(), bilhetes.end(),
                                  [&](const Mascara& e) { return acertos(o, e) >= g.garantia; });
        if (!coberto) {
            const Mascara c = g.candidato ? g.candidato(o) : o;
            const bool repetido =
                !g.completo && std::find(bilhetes.begin(), bilhetes.end(), c) != bilhetes.end();
            if (!repetido && (!g.aceita || g.aceita(c))) bilhetes.push_back(c);
        }
        if (progresso) {
            progresso->resultados.fetch_add(1, std::memory_order_relaxed);
            progresso->bilhetes.store(bilhetes.size(), std::memory_order_relaxed);
        }
    }
}

namespace {

// The mode is written with a leading zero (mode 2 as "02"), which inteiroDe reads back as 2.
std::string codigoModo(ModoLateral m) {
    return "0" + std::to_string(static_cast<int>(m));
}

// The whole trimmed text must be an integer, so "12a" and an empty text give nothing.
std::optional<int> inteiroDe(std::string_view s) {
    s = apara(s);
    int v = 0;
    const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (erro != std::errc{} || fim != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

} // namespace

// Fields are separated by " | " and followed by a trailing separator; leEntradaLateral reads the
// first four parts and ignores any after them.
std::string textoEntradaLateral(const EntradaLateral& e) {
    return e.padrao + " | " + codigoModo(e.modo) + " | " + std::to_string(e.minimo) + " | " +
           std::to_string(e.maximo) + " | ";
}

std::optional<EntradaLateral> leEntradaLateral(std::string_view texto) {
    const auto partes = divide(texto, "|");
    if (partes.size() < 4) return std::nullopt;
    EntradaLateral e;
    e.padrao = std::string(apara(partes[0]));
    const auto modo = inteiroDe(partes[1]);
    const auto minimo = inteiroDe(partes[2]);
    const auto maximo = inteiroDe(partes[3]);
    if (!modo || !minimo || !maximo || *modo < 1 || *modo > 3) return std::nullopt;
    e.modo = static_cast<ModoLateral>(*modo);
    e.minimo = *minimo;
    e.maximo = *maximo;
    return e;
}

std::vector<std::string> linhasArquivoFiltroLateral(const std::vector<ItemLateral>& itens) {
    std::vector<std::string> l;
    l.reserve(itens.size());
    for (const auto& i : itens)
        l.push_back(i.nome + " | " + i.texto);
    return l;
}

// Splits at the first " | ", so the name ends there while the entry text keeps its own separators.
// Lines without a separator are skipped, and items start unmarked.
std::vector<ItemLateral> leArquivoFiltroLateral(const std::vector<std::string>& linhas) {
    std::vector<ItemLateral> itens;
    for (const auto& l : linhas) {
        const auto p = l.find(" | ");
        if (p == std::string::npos) continue;
        itens.push_back({std::string(apara(std::string_view(l).substr(0, p))),
                         std::string(apara(std::string_view(l).substr(p + 3))), false});
    }
    return itens;
}

// Lowercases only the part after the last slash. The extension is appended only when it appears
// nowhere in the name.
std::string nomeArquivoFiltroLateral(std::string nome, std::string_view extensao) {
    // Only the file's own name: the folders above it are as they are.
    const auto barra = nome.find_last_of("/\\");
    const auto inicio =
        barra == std::string::npos ? nome.begin() : nome.begin() + static_cast<std::ptrdiff_t>(barra + 1);
    std::transform(inicio, nome.end(), inicio,
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (nome.find(extensao) == std::string::npos) nome += extensao;
    return nome;
}

// Rules are read in order. Outside a group, a Manter rule rejects a ticket whose hits fall outside
// [minimo, maximo], and any other rule rejects one whose hits fall inside. An Agrupamento rule
// closes the previous group and opens a new one, which no later rule leaves. Inside a group, only
// Manter rules count, as how many are in range, and that count must fall within the group's
// bounds. For example, a group of 1 to 2 with two of three Manter rules matching accepts.
bool FiltroLateral::aceita(const Mascara& bilhete) const {
    bool emGrupo = false;
    int gMin = 0, gMax = 0, gConta = 0;
    for (const auto& r : regras) {
        if (r.modo == ModoLateral::Agrupamento) {
            if (emGrupo && (gConta < gMin || gConta > gMax)) return false;
            emGrupo = true;
            gMin = r.minimo;
            gMax = r.maximo;
            gConta = 0;
            continue;
        }
        const int g = acertos(bilhete, r.padrao);
        const bool dentro = g >= r.minimo && g <= r.maximo;
        if (r.modo == ModoLateral::Manter) {
            if (emGrupo)
                gConta += dentro ? 1 : 0;
            else if (!dentro)
                return false;
        } else if (!emGrupo && dentro) {
            return false;
        }
    }
    return !emGrupo || (gConta >= gMin && gConta <= gMax);
}

// Only marked items are compiled, in their order, and an Agrupamento entry gets an empty mask
// instead of a pattern. Items whose entry or pattern cannot be read are named in invalidos, when
// given, and left out.
FiltroLateral compilaFiltroLateral(const std::vector<ItemLateral>& itens,
                                   const std::function<std::optional<Mascara>(std::string_view)>& padrao,
                                   std::vector<std::string>* invalidos) {
    FiltroLateral f;
    for (const auto& i : itens) {
        if (!i.marcado) continue;
        const auto e = leEntradaLateral(i.texto);
        std::optional<Mascara> m;
        if (e)
            m = e->modo == ModoLateral::Agrupamento ? std::optional<Mascara>(Mascara{}) : padrao(e->padrao);
        if (!m) {
            if (invalidos) invalidos->push_back(i.nome);
            continue;
        }
        f.regras.push_back({*m, e->modo, e->minimo, e->maximo});
    }
    return f;
}

// Kept tickets are compacted in place, in their order. If parar stops at i, the untested tickets
// from i on are moved down after the kept ones and stay. Five tickets stopped at i = 3 with one
// kept end as that ticket plus tickets 3 and 4.
void filtraBilhetesLateral(std::vector<Mascara>& bilhetes, const FiltroLateral& filtro,
                           const std::atomic<bool>& parar, ProgressoLateral* progresso) {
    std::size_t mantidos = 0, i = 0;
    for (; i < bilhetes.size() && !parar.load(std::memory_order_relaxed); ++i) {
        if (filtro.aceita(bilhetes[i])) bilhetes[mantidos++] = bilhetes[i];
        if (progresso) {
            progresso->resultados.fetch_add(1, std::memory_order_relaxed);
            progresso->bilhetes.store(mantidos, std::memory_order_relaxed);
        }
    }
    bilhetes.erase(std::move(bilhetes.begin() + static_cast<std::ptrdiff_t>(i), bilhetes.end(),
                             bilhetes.begin() + static_cast<std::ptrdiff_t>(mantidos)),
                   bilhetes.end());
}

// Every non-blank trimmed line must have exactly comprimento characters; one wrong line rejects
// the whole file.
std::optional<std::vector<std::string>> leFechamentoLateral(const std::vector<std::string>& linhas,
                                                            std::size_t comprimento) {
    std::vector<std::string> r;
    for (const auto& l : linhas) {
        const auto t = apara(l);
        if (t.empty()) continue; // a blank line (often the last) is not a ticket
        if (t.size() != comprimento) return std::nullopt;
        r.emplace_back(t);
    }
    return r;
}

std::string mensagemFormatoLateral(std::size_t largura, const std::vector<std::string>& exemplos,
                                   std::string_view detalhe) {
    std::string m =
        "Arquivo no formato inválido. O arquivo tem que estar no formato que o KEMBRA possa entender, "
        "neste caso tem que ter " +
        std::to_string(largura) + " colunas em cada linha" + std::string(detalhe) +
        ". \n\nExemplo de um arquivo do KEMBRA:";
    for (const auto& e : exemplos)
        m += "\n" + e;
    return m;
}

std::vector<std::string> linhasFechamentoLateral(const std::vector<std::string>& bilhetes) {
    std::vector<std::string> r;
    r.reserve(bilhetes.size());
    for (const auto& b : bilhetes) {
        const auto t = apara(b);
        if (!t.empty()) r.emplace_back(t);
    }
    return r;
}

std::vector<std::size_t> contaAcertosLateral(const std::vector<Mascara>& bilhetes, const Mascara& resultado,
                                             int maximo) {
    // Hits above maximo fall into the last slot, so the vector has maximo + 1 entries.
    std::vector<std::size_t> c(static_cast<std::size_t>(maximo) + 1, 0);
    for (const auto& b : bilhetes)
        ++c[static_cast<std::size_t>(std::min(acertos(b, resultado), maximo))];
    return c;
}

std::vector<std::string> linhasContagemLateral(const std::vector<std::size_t>& contagem,
                                               std::string_view sufixo) {
    std::vector<std::string> l;
    // Counts 0 and 1 use "acerto.:" so the label has the same width as "acertos:".
    for (std::size_t i = 0; i < contagem.size(); ++i)
        l.push_back(std::to_string(i) + (i < 2 ? " acerto.: " : " acertos: ") + std::to_string(contagem[i]) +
                    std::string(sufixo));
    return l;
}

std::vector<std::string> conferenciaLateral(const std::vector<Mascara>& bilhetes,
                                            const std::function<std::string(const Mascara&)>& texto,
                                            std::string_view resultado, const Mascara& mascaraResultado,
                                            bool simulado, bool detalhar, int maximo) {
    // Header, result and a blank line come first. With detalhar, each ticket with at least one hit
    // gets a line, followed by a blank line and the hit histogram.
    std::vector<std::string> l{simulado ? "Resultado Simulado:" : "Conferência:", std::string(resultado), ""};
    if (detalhar)
        for (const auto& b : bilhetes)
            if (const int n = acertos(b, mascaraResultado); n > 0)
                l.push_back(texto(b) + " = " + std::to_string(n) + " acerto(s)");
    l.emplace_back();
    const auto contagem = linhasContagemLateral(contaAcertosLateral(bilhetes, mascaraResultado, maximo), "");
    l.insert(l.end(), contagem.begin(), contagem.end());
    return l;
}

// Picks one value per position through an index from rng.entre over 0..size-1; an empty position
// gives -1.
std::vector<int> sorteiaResultado(const SelecaoLateral& s, Aleatorio& rng) {
    std::vector<int> r;
    r.reserve(s.size());
    for (const auto& p : s)
        r.push_back(p.empty() ? -1 : p[static_cast<std::size_t>(rng.entre(0, int(p.size()) - 1))]);
    return r;
}

// Drops control characters, DEL, path separators and :*?"<>|, and turns spaces into underscores;
// bytes above 0x7F pass.
std::string nomeArquivoEscudo(std::string_view clube) {
    std::string r;
    for (unsigned char c : apara(clube)) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            continue;
        r += c == ' ' ? '_' : static_cast<char>(c);
    }
    // No "..", and no leading dot that would make a hidden or relative name.
    for (auto p = r.find(".."); p != std::string::npos; p = r.find(".."))
        r.erase(p, 1);
    // Each pass of the loop above removes one dot of a "..", so "a...b" becomes "a.b". Leading
    // dots are then stripped, so ".." ends as an empty name.
    while (!r.empty() && r.front() == '.')
        r.erase(0, 1);
    return r;
}

} // namespace kembra
