#include "core/filtros.h"

#include "core/csn.h"

#include <algorithm>
#include <limits>
#include <array>
#include <charconv>

namespace kembra {

namespace {

const char* const msgSeTem = "Filtro condicional (SE TEM) não foi cadastrado corretamente, está fora de "
                             "sequência. Operação cancelada.";
const char* const msgSeNaoTem =
    "Filtro condicional (SE NÃO TEM) não foi cadastrado corretamente, está fora de sequência. Operação "
    "cancelada.";
const char* const msgEntaoNaoPode =
    "Filtro condicional (ENTÃO NÃO PODE) não foi cadastrado corretamente, está "
    "fora de sequência. Operação cancelada.";
const char* const msgEntaoDeveTer =
    "Filtro condicional (ENTÃO DEVE TER) não foi cadastrado corretamente, está "
    "fora de sequência. Operação cancelada.";
const char* const msgFim =
    "Fim do filtro condicional não foi cadastrado corretamente, está fora de sequência. Operação cancelada.";
const char* const msgAgrupamento =
    "Filtro de Agrupamento não funciona com filtros condicionais (SE NÃO/TEM, ENTÃO NÃO/DEVE TER). Remova os "
    "filtros conflitantes e tente novamente.";
const char* const msgCasa = "Filtro por casa possui uma casa não válida. Processamento abortado.";

bool inteiro(std::string_view s, int& v) {
    s = apara(s);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

[[noreturn]] void falha(const TFiltro& f, const std::string& motivo) {
    throw ErroFiltro("Filtro \"" + f.nome + "\" inválido: " + motivo);
}

int limite(const TFiltro& f, std::string_view s) {
    int v = 0;
    if (!inteiro(s, v)) falha(f, "limite \"" + std::string(apara(s)) + "\" não é um número.");
    return v;
}

// Payload numbers, each a two-digit pair; "00" is kept as written in `escritos`.
void leNumeros(const TFiltro& f, std::string_view texto, Mascara& m, std::vector<int>* escritos) {
    texto = apara(texto);
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < texto.size() && texto[j] != ' ')
            ++j;
        int v = 0;
        if (!inteiro(texto.substr(i, j - i), v) || v < 0 || v > 100)
            falha(f, "número \"" + std::string(texto.substr(i, j - i)) + "\" não é válido.");
        if (escritos) escritos->push_back(v);
        m.marca(v == 0 ? 100 : v);
        i = j;
    }
}

bool dentro(int v, int mn, int mx) {
    return mn <= v && v <= mx;
}

bool contem(const Mascara& m, int v) {
    return v >= 1 && v <= 100 && m.tem(v);
}

// The ticket read once per call.
struct Bilhete {
    std::string texto; // leading blank + trimmed text
    int n = 0;
    std::array<int, 101> valor{};   // "00" = 100
    std::array<int, 101> escrito{}; // as written
    Mascara m;
};

void leBilhete(std::string_view entrada, Bilhete& b) {
    b.texto.assign(1, ' ');
    b.texto.append(apara(entrada));
    b.n = std::min(numerosDe(b.texto), 100);
    b.m = {};
    for (int k = 0; k < b.n; ++k) {
        const char c1 = b.texto[3 * k + 1], c2 = b.texto[3 * k + 2];
        const int v = (c1 - '0') * 10 + (c2 - '0');
        b.escrito[k] = v;
        b.valor[k] = v == 0 ? 100 : v;
        if (b.valor[k] >= 1 && b.valor[k] <= 100) b.m.marca(b.valor[k]);
    }
}

// Kind 20: lines with exactly p hits, stopping past mx. Kinds 13/14: hits of the first line in range, -1 if
// none.
int contaLinhas(const std::vector<Mascara>& linhas, const Mascara& t, int mn, int mx, bool exatos, int p) {
    int conta = 0;
    for (const auto& linha : linhas) {
        const int h = acertos(t, linha);
        if (exatos) {
            if (h == p && ++conta > mx) break;
        } else if (dentro(h, mn, mx)) {
            return h;
        }
    }
    return exatos ? conta : -1;
}

Mascara mascaraDaLinha(std::string_view linha) {
    return mascaraDe(" " + std::string(apara(linha)));
}

} // namespace

std::vector<TFiltro> atualizafiltro(const std::vector<ItemFiltro>& itens) {
    std::vector<TFiltro> ativos;
    for (const auto& i : itens)
        if (i.ativo) ativos.push_back(i.filtro);
    return ativos;
}

bool verificaou(const std::vector<ItemFiltro>& itens) {
    for (auto i = itens.rbegin(); i != itens.rend(); ++i)
        if (i->ativo) return i->filtro.nome.find("(OU)") == std::string::npos;
    return true;
}

std::vector<EntradaFiltro> compilafiltros(const std::vector<TFiltro>& filtrosativos) {
    std::vector<EntradaFiltro> saida;
    saida.reserve(filtrosativos.size());
    for (const auto& f : filtrosativos) {
        EntradaFiltro e;
        e.nome = f.nome;
        // A file line is trimmed when read, which takes the blank after the last " |" of an empty payload.
        const std::string codigo = f.codigo.ends_with(" |") ? f.codigo + ' ' : f.codigo;
        const std::string_view c = codigo;
        int curto = 0;
        if (c.find("06 |||") != std::string_view::npos)
            curto = 6;
        else if (c.find("03 |||") != std::string_view::npos)
            curto = 3;
        else if (c.find("04 |||") != std::string_view::npos)
            curto = 4;
        else if (c.find("05 |||") != std::string_view::npos)
            curto = 5;
        if (curto) {
            e.tipo = curto;
            const auto resto = c.substr(c.find(" |||") + 4);
            const auto partes = divide(resto, " || ");
            if (partes.size() != 2) falha(f, "texto codificado fora do formato.");
            e.minimo = limite(f, partes[0]);
            // Kind 06 also stores the editor's hit count after " | ", unused here.
            e.maximo = limite(f, divide(partes[1], " | ")[0]);
            saida.push_back(std::move(e));
            continue;
        }
        const auto partes = divide(c, " | ");
        if (partes.size() < 3) falha(f, "texto codificado fora do formato.");
        e.minimo = limite(f, partes[0]);
        e.maximo = limite(f, partes[1]);
        if (!inteiro(partes[2], e.tipo))
            falha(f, "tipo \"" + std::string(apara(partes[2])) + "\" desconhecido.");
        std::string_view carga;
        if (partes.size() > 3) carga = apara(c.substr(static_cast<std::size_t>(partes[3].data() - c.data())));
        switch (e.tipo) {
        case 1:
        case 2:
        case 16:
        case 25:
        case 26:
        case 33:
            leNumeros(f, carga, e.numeros, nullptr);
            break;
        case 7:
        case 8:
            leNumeros(f, carga, e.numeros, &e.escritos);
            break;
        case 9:
        case 18: {
            int p = 0;
            e.posicaoValida = inteiro(carga, p);
            // The selector's cell "00" is position 100.
            if (e.tipo == 9 && p == 0) p = 100;
            e.posicao = p;
            break;
        }
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 17:
        case 10:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
            break;
        case 20:
            if (partes.size() < 4 || !inteiro(partes[3], e.acertosConferencia))
                falha(f, "quantidade de acertos ausente.");
            break;
        case 21:
        case 22:
        case 23:
        case 24:
            if (partes.size() != 9) falha(f, "condição X ou Y fora do formato.");
            e.minX = limite(f, partes[3]);
            e.maxX = limite(f, partes[4]);
            leNumeros(f, partes[5], e.x, nullptr);
            e.minY = limite(f, partes[6]);
            e.maxY = limite(f, partes[7]);
            leNumeros(f, partes[8], e.y, nullptr);
            break;
        case 19:
            break;
        default:
            falha(f, "tipo " + doisdigitos(e.tipo) + " desconhecido.");
        }
        saida.push_back(std::move(e));
    }
    return saida;
}

AvaliadorFiltro::AvaliadorFiltro(std::vector<EntradaFiltro> entradas, ContextoFiltro contexto)
    : entradas_(std::move(entradas)), contexto_(std::move(contexto)) {}

void AvaliadorFiltro::ativaDescartes(int quantos) {
    coletando_ = true;
    quantos_ = quantos;
    linhas_.clear();
}

void AvaliadorFiltro::acumulaFechamento(std::vector<std::string> inicial) {
    acumula_ = std::any_of(entradas_.begin(), entradas_.end(), [](const EntradaFiltro& e) { return e.tipo == 13; });
    acumulado_.clear();
    if (acumula_)
        for (const auto& l : inicial) acumulado_.push_back(mascaraDaLinha(l));
}

const std::vector<Mascara>& AvaliadorFiltro::mascaras(const std::function<const std::vector<std::string>&()>& lista,
                                                      MascarasDaLista& cache) {
    if (!lista) {
        cache.mascaras.clear();
        return cache.mascaras;
    }
    const std::vector<std::string>& linhas = lista();
    if (cache.fonte != &linhas || linhas.size() < cache.mascaras.size()) {
        cache.fonte = &linhas;
        cache.mascaras.clear();
    }
    for (std::size_t i = cache.mascaras.size(); i < linhas.size(); ++i) cache.mascaras.push_back(mascaraDaLinha(linhas[i]));
    return cache.mascaras;
}

void AvaliadorFiltro::erro(const char* mensagem) {
    parado_ = true;
    if (parada_) *parada_ = true;
    if (std::find(mensagens_.begin(), mensagens_.end(), mensagem) == mensagens_.end())
        mensagens_.emplace_back(mensagem);
}

bool AvaliadorFiltro::mantem(std::string_view entrada) {
    if (entradas_.empty()) return true;
    thread_local Bilhete b;
    leBilhete(entrada, b);
    const int n = b.n;

    bool veredito = true;
    bool grupo = false, limitador = false;
    int gMin = 0, gMax = 0, gConta = 0, lMin = 0, lMax = 0, lConta = 0;
    int abertura = 0, consequencia = 0; // 28/29 and 30/31 while a block is open
    bool desligado = false;
    const std::string* nomeGrupo = nullptr;
    const std::string* nomeLimitador = nullptr;
    const EntradaFiltro* falhou = nullptr;
    int medidaFalha = 0;
    enum class Motivo { Entrada, Grupo, Limitador } motivo = Motivo::Entrada;
    int totalFalha = 0;

    // A group is judged when it closes: inside a limiter a failing group only lowers the limiter's count,
    // outside any limiter it eliminates the ticket. Each limiter judges only its own groups.
    const auto fechaGrupo = [&] {
        if (!grupo) return true;
        grupo = false;
        veredito = true;
        if (dentro(gConta, gMin, gMax)) return true;
        if (limitador) {
            --lConta;
            return true;
        }
        veredito = false;
        motivo = Motivo::Grupo;
        totalFalha = gConta;
        return false;
    };
    const auto fechaLimitador = [&] {
        if (!limitador) return true;
        limitador = false;
        veredito = dentro(lConta, lMin, lMax);
        if (!veredito) {
            motivo = Motivo::Limitador;
            totalFalha = lConta;
        }
        return veredito;
    };

    for (const auto& e : entradas_) {
        switch (e.tipo) {
        case 10:
            if (!fechaGrupo()) goto fim;
            grupo = true;
            gMin = e.minimo;
            gMax = e.maximo;
            gConta = 0;
            nomeGrupo = &e.nome;
            // Each group counts as passed until it is found to fail.
            if (limitador) ++lConta;
            break;
        case 27:
            if (!fechaGrupo() || !fechaLimitador()) goto fim;
            limitador = true;
            lMin = e.minimo;
            lMax = e.maximo;
            lConta = 0;
            nomeLimitador = &e.nome;
            break;
        case 28:
        case 29:
            if (abertura || consequencia) {
                erro(e.tipo == 28 ? msgSeTem : msgSeNaoTem);
            } else {
                abertura = e.tipo;
                desligado = false;
            }
            break;
        case 30:
        case 31:
            if (!abertura)
                erro(e.tipo == 30 ? msgEntaoNaoPode : msgEntaoDeveTer);
            else
                consequencia = e.tipo;
            break;
        case 32:
            if (!abertura || !consequencia) {
                erro(msgFim);
            } else {
                abertura = consequencia = 0;
                desligado = false;
            }
            break;
        default: {
            int medida = 0;
            bool passa = false;
            const int mn = e.minimo, mx = e.maximo;
            switch (e.tipo) {
            case 1:
            case 2:
                medida = acertos(b.m, e.numeros);
                passa = dentro(medida, mn, mx) == (e.tipo == 1);
                break;
            case 3:
                for (int k = 0; k + 1 < n; ++k)
                    medida += b.valor[k + 1] == b.valor[k] + 1;
                passa = dentro(medida, mn, mx);
                break;
            case 4:
                for (int k = 0; k < n; ++k)
                    medida += b.valor[k];
                passa = dentro(medida, mn, mx);
                break;
            case 5: {
                int menor = 100, maior = 0;
                for (int k = 0; k + 1 < n; ++k) {
                    const int d = b.valor[k + 1] - b.valor[k];
                    menor = std::min(menor, d);
                    maior = std::max(maior, d);
                }
                passa = menor >= mn && maior <= mx;
                break;
            }
            case 6: {
                int maior = 0, menor = 99, corrida = 1;
                for (int k = 0; k < n; ++k) {
                    // The end mark 01 closes the last run.
                    const int proximo = k + 1 < n ? b.valor[k + 1] : 1;
                    if (proximo == b.valor[k] + 1) {
                        ++corrida;
                        continue;
                    }
                    if (corrida >= mn) {
                        maior = std::max(maior, corrida);
                        menor = std::min(menor, corrida);
                    }
                    corrida = 1;
                }
                if (menor == 1) menor = 0;
                if (menor > maior) menor = maior;
                passa = menor >= mn && maior <= mx;
                break;
            }
            case 7:
            case 8: {
                const int lim = std::min<int>(n, static_cast<int>(e.escritos.size()));
                for (int k = 0; k < lim; ++k) {
                    if (e.tipo == 7)
                        medida += b.escrito[k] % 10 == e.escritos[k] % 10;
                    else
                        medida += b.escrito[k] / 10 == e.escritos[k] / 10;
                }
                passa = !dentro(medida, mn, mx);
                break;
            }
            case 9:
                if (!e.posicaoValida || (e.posicao >= 1 && e.posicao > n))
                    erro(msgCasa);
                else if (e.posicao >= 1)
                    medida = b.escrito[e.posicao - 1];
                passa = dentro(medida, mn, mx);
                break;
            case 11:
                for (int k = 0; k < n; ++k)
                    medida += b.escrito[k] % 10;
                passa = dentro(medida, mn, mx);
                break;
            case 12:
                for (int k = 0; k < n; ++k)
                    medida += b.escrito[k] / 10;
                passa = dentro(medida, mn, mx);
                break;
            case 13:
            case 14:
                medida = contaLinhas(e.tipo == 14 ? mascaras(contexto_.conferencia, conferenciaM_)
                                     : acumula_   ? acumulado_
                                                  : mascaras(contexto_.fechamento, fechamentoM_),
                                     b.m, mn, mx, false, 0);
                passa = medida < 0;
                break;
            case 15: {
                unsigned vistos = 0;
                for (char ch : b.texto)
                    if (ch >= '0' && ch <= '9') vistos |= 1u << (ch - '0');
                medida = std::popcount(vistos);
                passa = dentro(medida, mn, mx);
                break;
            }
            case 16:
                medida = e.numeros.conta() - acertos(b.m, e.numeros);
                passa = dentro(medida, mn, mx);
                break;
            case 17:
                medida = n > 0 ? b.valor[n - 1] - b.valor[0] : 0;
                passa = dentro(medida, mn, mx);
                break;
            case 19: {
                // Ranks beyond 32 bits are above every bound the editor allows.
                const auto csn = csnInteiro(b.texto, contexto_.universo, contexto_.marcado);
                medida = !csn ? -1 : static_cast<int>(std::min<long long>(*csn, std::numeric_limits<int>::max()));
                passa = dentro(medida, mn, mx);
                break;
            }
            case 18:
                // posicao comes from a file: compared without arithmetic, so a huge value cannot overflow.
                medida = e.posicaoValida && e.posicao >= 1 && e.posicao < n
                             ? b.valor[e.posicao] - b.valor[e.posicao - 1] - 1
                             : -1;
                passa = dentro(medida, mn, mx);
                break;
            case 20:
                medida = contaLinhas(mascaras(contexto_.conferencia, conferenciaM_), b.m, mn, mx, true,
                                     e.acertosConferencia);
                passa = dentro(medida, mn, mx);
                break;
            case 21:
            case 22:
            case 23:
            case 24: {
                const bool x = dentro(acertos(b.m, e.x), e.minX, e.maxX);
                const bool y = dentro(acertos(b.m, e.y), e.minY, e.maxY);
                if (e.tipo == 21)
                    passa = !x || !y;
                else if (e.tipo == 22)
                    passa = !x || y;
                else if (e.tipo == 23)
                    passa = x || !y;
                else
                    passa = x || y;
                medida = passa;
                break;
            }
            case 25:
            case 26: {
                bool todas = mx >= mn && mn >= 1 && mx <= n;
                for (int k = mn; todas && k <= mx; ++k)
                    todas = contem(e.numeros, b.valor[k - 1]);
                passa = todas == (e.tipo == 25);
                medida = passa;
                break;
            }
            case 33:
                for (int k = 0; k < n; ++k)
                    if (contem(e.numeros, b.valor[k])) medida += b.valor[k];
                passa = dentro(medida, mn, mx);
                break;
            }
            if (e.tipo == 5 || e.tipo == 6) medida = 0;

            if (abertura) {
                if (!consequencia) {
                    if ((abertura == 28 && !passa) || (abertura == 29 && passa)) desligado = true;
                    veredito = true;
                } else if (desligado) {
                    veredito = true;
                } else {
                    veredito = consequencia == 30 ? !passa : passa;
                }
            } else {
                veredito = passa;
            }
            if (!veredito) {
                falhou = &e;
                medidaFalha = medida;
            }
            if (grupo && veredito) ++gConta;
            break;
        }
        }
        if (grupo && (abertura || consequencia)) erro(msgAgrupamento);
        // Inside a group a failing member does not stop evaluation; the group's count decides.
        if (!veredito && !grupo) goto fim;
    }
    if (fechaGrupo()) fechaLimitador();

fim:
    if (veredito) {
        if (acumula_) acumulado_.push_back(b.m);
        return true;
    }

    ++descartes_;
    if (coletando_) {
        if (static_cast<int>(linhas_.size()) >= quantos_) {
            coletando_ = false;
        } else {
            if (motivo == Motivo::Limitador)
                linhas_.push_back(b.texto + " -> LIMITE DE AGRUPAMENTO -> Total = " +
                                  std::to_string(totalFalha) + " -> ELIMINADO POR -> " + *nomeLimitador);
            else if (motivo == Motivo::Grupo)
                linhas_.push_back(b.texto + " -> AGRUPAMENTO -> Total = " + std::to_string(totalFalha) +
                                  " -> ELIMINADO POR -> " + *nomeGrupo);
            else
                linhas_.push_back(b.texto + " -> Total = " + std::to_string(medidaFalha) +
                                  " -> ELIMINADO POR -> " + (falhou ? falhou->nome : std::string()));
        }
    }
    return false;
}

std::vector<TFiltro> filtrosDoKbf(const std::vector<std::string>& linhas) {
    std::vector<TFiltro> r;
    for (const auto& l : linhas) {
        const auto p = l.find(" | ");
        if (p == std::string::npos) continue;
        r.push_back({std::string(apara(std::string_view(l).substr(0, p))),
                     std::string(apara(std::string_view(l).substr(p + 3)))});
    }
    return r;
}

} // namespace kembra
