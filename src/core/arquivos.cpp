/*
 * Reads and writes closure files and the ticket lists of the closure editor. Writing goes through
 * linhasFechamento and nomeSugerido from a CabecalhoFechamento. The line readers leBilhetes and
 * leLinhasFechamento skip blank lines and any line holding "//", keep "MM" lines apart as
 * +Milionária trevo lines, and turn the rest into canonical ticket text through leiaBilhete or
 * corrigelinha. combina joins two lists through Mascara bit sets, and limita picks distinct,
 * optionally cut tickets from a closure in one of three orders, drawing from the caller's
 * Aleatorio. The texto functions build the counter labels shown after each operation.
 */
#include "arquivos.h"

#include "trevos.h"

#include <algorithm>
#include <unordered_set>

namespace kembra {

std::string codigoArquivo(const TModalidade& jogo) { return std::string(jogo.codigoArquivo); }

std::vector<std::string> linhasFechamento(const CabecalhoFechamento& c, const std::vector<std::string>& trevos,
                                          const std::vector<std::string>& bilhetes) {
    // The eight header lines come first and each starts with "//", so every reader here skips them
    // as comments; their values go in untrimmed, unlike in the file name.
    std::vector<std::string> r = {
        "// Modalidade........: " + c.codigo,   "// Números...........: " + c.apostar,
        "// Marcados..........: " + c.marcado,  "// Fixos.............: " + c.fixo,
        "// Garantia..........: " + c.garantia, "// Condição..........: " + c.condicao,
        "// Números Variáveis.: " + c.variaveis, "// Números Fixos.....: " + c.fixos,
    };
    r.reserve(r.size() + trevos.size() + bilhetes.size());
    // Trevo lines are written only for the "MM" code; for any other code the trevos argument is
    // ignored. The "MM " prefix is what leBilhetes skips and leLinhasFechamento routes to the
    // trevos.
    if (c.codigo == "MM")
        for (const auto& t : trevos) r.push_back("MM " + std::string(apara(t)));
    for (const auto& b : bilhetes) r.emplace_back(apara(b));
    return r;
}

std::string nomeSugerido(const CabecalhoFechamento& c) {
    // Each field is trimmed before joining: codigo "MS", apostar "20", marcado "6", garantia "4"
    // and condicao "5" give "Kembra_MS_20dz_6s_4gr_se5.txt". The fixed-number fields do not enter
    // the name.
    const auto a = [](const std::string& s) { return std::string(apara(s)); };
    return "Kembra_" + a(c.codigo) + "_" + a(c.apostar) + "dz_" + a(c.marcado) + "s_" + a(c.garantia) + "gr_se" +
           a(c.condicao) + ".txt";
}

std::string extraidezenas(std::string_view linha) {
    // leiaBilhete holds the digit scan but refuses comment lines; a slash only separates numbers, so
    // blanking the slashes leaves the numbers as they are.
    std::string s(linha);
    std::replace(s.begin(), s.end(), '/', ' ');
    // A line with no number comes back as the single blank " ", whose numerosDe is 0, which limita
    // uses to skip it.
    return leiaBilhete(s).value_or(" ");
}

namespace {

bool semBilhete(std::string_view linha) {
    // Any "//" makes the whole line a comment, even after numbers; the blank test trims only
    // spaces, tabs, CR and LF.
    return apara(linha).empty() || linha.find("//") != std::string_view::npos;
}

} // namespace

std::vector<std::string> linhasDeBilhetes(const std::vector<std::string>& linhas) {
    std::vector<std::string> r;
    r.reserve(linhas.size());
    // Kept lines are copied untrimmed.
    for (const auto& l : linhas)
        if (!semBilhete(l)) r.push_back(l);
    return r;
}

LeituraBilhetes leBilhetes(const std::vector<std::string>& linhas, int numeros, int universo) {
    LeituraBilhetes r;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string& l = linhas[i];
        // The trevo lines of a +Milionária closure file are no tickets.
        if (semBilhete(l) || apara(l).starts_with("MM")) continue;
        // With a size given, the line must hold exactly that many distinct numbers; with 0, any
        // line with a number is taken.
        auto b = numeros > 0 ? corrigelinha(l, numeros) : leiaBilhete(l);
        if (!b) {
            ++r.ignoradas;
            continue;
        }
        // The pool check runs only for 1..99: with 100 or more every number up to "00" fits, and 0
        // switches it off.
        if (universo > 0 && universo < 100) {
            std::string foraDele;
            // Ticket text is triples " dd", so the digits of the triple at p sit at p+1 and p+2.
            // The scan stops at the first number beyond the pool: with universo 60, " 05 61 62"
            // reports "61" only.
            for (std::size_t p = 0; p + 3 <= b->size() && foraDele.empty(); p += 3) {
                const std::string_view dezena = std::string_view(*b).substr(p + 1, 2);
                const int n = dezena == "00" ? 100 : (dezena[0] - '0') * 10 + (dezena[1] - '0');
                if (n > universo) foraDele = dezena;
            }
            if (!foraDele.empty()) {
                // The line number counts every input line from 1, comments and blanks included.
                // Such tickets are neither kept nor counted in ignoradas.
                r.foraDoUniverso.push_back("linha " + std::to_string(i + 1) + ": o número " + foraDele +
                                           " está fora do universo de 1 a " + std::to_string(universo));
                continue;
            }
        }
        r.bilhetes.push_back(std::move(*b));
    }
    return r;
}

void leLinhasFechamento(const std::vector<std::string>& linhas, int marcado, TesteFiltro* filtro,
                        const std::atomic<bool>& parado, LeituraFechamento& saida) {
    for (const auto& l : linhas) {
        // Checked before each line. A stop leaves what was read so far in saida, which is only
        // appended to and never cleared here.
        if (parado.load(std::memory_order_relaxed)) break;
        if (semBilhete(l)) continue;
        const std::string_view linha = apara(l);
        if (linha.starts_with("MM")) {
            // Trevos +Milionária cannot draw would be checked, priced and printed as if played.
            if (std::string m = motivoLinhaTrevos(linha.substr(2), maiorTrevo("MaisMilhoes")); !m.empty()) {
                // Only the first refused line is recorded; later ones are dropped without a trace.
                if (saida.trevoRecusado.empty()) saida.trevoRecusado = "\"" + std::string(linha) + "\": " + m;
                continue;
            }
            // Trevo lines go back in ticket form, so that saving again writes the same file.
            if (std::string t = trevoDoArquivo(linha); !t.empty()) saida.trevos.push_back(std::move(t));
            continue;
        }
        const auto bilhete = corrigelinha(linha, marcado);
        // Lines of another size are dropped without a count.
        if (!bilhete) continue;
        // The mask takes the numbers before the filter runs, so tickets the filter eliminates
        // still mark their numbers.
        saida.numeros |= mascaraDe(*bilhete);
        if (filtro && !filtro->mantem(*bilhete)) ++saida.descartes;
        else saida.bilhetes.push_back(*bilhete);
    }
}

std::string textoLeitura(std::size_t bilhetes, int marcado, bool filtroAtivo, std::size_t descartes) {
    std::string s = std::to_string(bilhetes) + " bilhete(s) lido(s) com " + std::to_string(marcado) +
                    " números marcados por bilhete.";
    if (filtroAtivo) s += "              Total eliminado pelo filtro: " + std::to_string(descartes);
    return s;
}

std::vector<std::string> leListaCombinar(const std::vector<std::string>& linhas, int n) {
    // No pool is given, so no number is refused as out of range, and the count of ignored lines is
    // dropped.
    return leBilhetes(linhas, n).bilhetes;
}

std::size_t combina(const std::vector<std::string>& a, const std::vector<std::string>& b, int n1, int n2,
                    const std::function<void(const std::string&)>& saida) {
    // The second list's masks are built once, so each pair costs one union and a bit count instead
    // of parsing text.
    std::vector<Mascara> mb;
    mb.reserve(b.size());
    for (const auto& y : b) mb.push_back(mascaraDe(y));
    std::size_t total = 0;
    for (const auto& x : a) {
        const Mascara ma = mascaraDe(x);
        for (const auto& m : mb) {
            Mascara u = ma;
            u |= m;
            // If x holds n1 numbers and y holds n2, the union reaches n1 + n2 only when they share
            // none. " 01 02" with " 02 03" gives three numbers and is skipped; with " 03 04" it
            // gives " 01 02 03 04". Output is canonical ascending text, up to a.size() × b.size()
            // joins.
            if (u.conta() == n1 + n2) {
                saida(textoDe(u));
                ++total;
            }
        }
    }
    return total;
}

std::vector<std::string> combina(const std::vector<std::string>& a, const std::vector<std::string>& b, int n1,
                                 int n2) {
    std::vector<std::string> r;
    combina(a, b, n1, n2, [&r](const std::string& t) { r.push_back(t); });
    return r;
}

namespace {

// `numeros` distinct numbers drawn from the ticket, each pick uniform over its positions.
std::string corta(const std::string& bilhete, int numeros, Aleatorio& rng) {
    // Called only when numeros is below the ticket's count m, so the loop can end. A repeated pick
    // adds nothing because ordenabilhete merges repeats, and the loop simply draws again. Each
    // three-character substr at 3p is one " dd" number.
    const int m = numerosDe(bilhete);
    std::string cortado;
    while (numerosDe(cortado) < numeros) {
        const int p = rng.entre(0, m - 1);
        cortado = ordenabilhete(cortado + bilhete.substr(static_cast<std::size_t>(3 * p), 3));
    }
    return cortado;
}

} // namespace

std::vector<std::string> limita(const std::vector<std::string>& fechamento, int quantidade, int numeros,
                                OrdemLimite ordem, Aleatorio& rng) {
    const int t = static_cast<int>(fechamento.size());
    // The request is clamped to 0..line count, so a negative quantity gives an empty list and no
    // request exceeds the lines.
    const auto pedidos = static_cast<std::size_t>(std::clamp(quantidade, 0, t));
    std::vector<std::string> lista;
    if (pedidos == 0) return lista;
    // Each line is read once. Without cuts the distinct tickets are known up front, so the random order stops
    // as soon as it has them all instead of drawing on a repeated closure until its patience runs out.
    std::vector<std::string> lidas;
    lidas.reserve(fechamento.size());
    bool cortaAlguma = false;
    for (const auto& l : fechamento) {
        lidas.push_back(extraidezenas(l));
        cortaAlguma = cortaAlguma || (numeros > 0 && numeros < numerosDe(lidas.back()));
    }
    std::size_t alcancaveis = pedidos;
    if (!cortaAlguma) {
        // The views point into lidas, which outlives the set. Blank readings (" ", zero numbers)
        // are not tickets and stay out of the count.
        std::unordered_set<std::string_view> distintas;
        for (const auto& b : lidas)
            if (numerosDe(b) > 0) distintas.insert(b);
        alcancaveis = std::min(pedidos, distintas.size());
    }
    std::unordered_set<std::string> vistos;
    // A closure with few distinct cuts may never give as many tickets as asked: the random order gives up
    // after this many picks in a row without a new one.
    const long long maxFalhas = 1000 + 50LL * t;
    long long falhas = 0;
    // The random order starts anywhere. The sequential orders start at the last or first line and
    // end when pos leaves 0..t-1.
    int pos = ordem == OrdemLimite::Aleatorio ? rng.entre(0, t - 1) : ordem == OrdemLimite::FimParaInicio ? t - 1 : 0;
    // alcancaveis ends the random order once every distinct ticket is in. With cuts it equals
    // pedidos, since cut tickets cannot be counted ahead.
    while (pos >= 0 && pos < t && lista.size() < alcancaveis) {
        std::string b = lidas[static_cast<std::size_t>(pos)];
        if (numeros > 0 && numeros < numerosDe(b)) b = corta(b, numeros, rng);
        // Lines without numbers and repeats are failures. A success resets the run, so only
        // consecutive misses reach maxFalhas.
        if (numerosDe(b) > 0 && vistos.insert(b).second) {
            lista.push_back(std::move(b));
            falhas = 0;
        } else {
            ++falhas;
        }
        if (lista.size() >= pedidos || falhas >= maxFalhas) break;
        switch (ordem) {
        case OrdemLimite::Aleatorio: pos = rng.entre(0, t - 1); break;
        case OrdemLimite::FimParaInicio: --pos; break;
        case OrdemLimite::InicioParaFim: ++pos; break;
        }
    }
    return lista;
}

std::string textoLimite(std::size_t obtidos, int pedidos) {
    return std::to_string(obtidos) + " bilhete(s) obtido(s) de " + std::to_string(pedidos) + " pedido(s).";
}

std::string textoTransferencia(std::size_t linhas) {
    return std::to_string(linhas) +
           " bilhete(s) na tela de fechamento. Aperte Classificar para remover as duplicidades.";
}

} // namespace kembra
