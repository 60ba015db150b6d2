#include "trevos.h"

#include "arquivos.h"
#include "bilhete.h"
#include "matriz.h"

#include <algorithm>
#include <charconv>

namespace kembra {

const char* const kMensagemSemMatrizTrevo =
    "É necessário gerar alguma matriz do Trevo para poder continuar o processamento. Tente novamente.";

int maiorTrevo(std::string_view jogo) {
    return jogo == "MaisMilhoes" ? 6 : 9;
}

int contaTrevos(const SelecaoTrevos& s, int maior) {
    return static_cast<int>(std::count(s.begin() + 1, s.begin() + 1 + maior, true));
}

bool alternaTrevo(SelecaoTrevos& s, int trevo, int total, int maior) {
    if (trevo < 1 || trevo > maior) return false;
    s[trevo] = !s[trevo];
    if (contaTrevos(s, maior) > total) s[trevo] = false;
    return s[trevo];
}

void sorteiaTrevos(SelecaoTrevos& s, int total, int maior, Aleatorio& rng) {
    total = std::clamp(total, 0, maior);
    if (contaTrevos(s, maior) >= total) s.fill(false);
    while (contaTrevos(s, maior) < total)
        s[rng.entre(1, maior)] = true;
}

std::vector<std::string> tabelatrevos(const SelecaoTrevos& s, int maior) {
    std::vector<std::string> r;
    for (int t = 1; t <= maior; ++t)
        if (s[t]) r.push_back(doisdigitos(t));
    return r;
}

int trevosNaLinha(std::string_view linha) {
    const std::string_view l = apara(linha);
    return l.empty() ? 0 : static_cast<int>((l.size() + 1) / 3);
}

std::string trevoDoArquivo(std::string_view linha) {
    linha = apara(linha);
    if (!linha.starts_with("MM") || linha.find("//") != std::string_view::npos) return {};
    std::string t = extraidezenas(linha);
    return numerosDe(t) > 0 ? t : std::string{};
}

std::string motivoLinhaTrevos(std::string_view linha, int maior) {
    std::vector<int> vistos;
    for (const std::string_view parte : divide(apara(linha), " ")) {
        if (parte.empty()) continue;
        int t = 0;
        const auto [fim, erro] = std::from_chars(parte.data(), parte.data() + parte.size(), t);
        if (erro != std::errc{} || fim != parte.data() + parte.size() || parte.size() > 3)
            return "\"" + std::string(parte) + "\" não é um trevo";
        if (t < 1 || t > maior) return "o trevo " + std::string(parte) + " está fora de 1 a " + std::to_string(maior);
        if (std::find(vistos.begin(), vistos.end(), t) != vistos.end())
            return "o trevo " + std::string(parte) + " está repetido";
        vistos.push_back(t);
    }
    if (vistos.size() < 2) return "um bilhete tem ao menos 2 trevos diferentes";
    return {};
}

std::string motivoListaTrevos(const std::vector<std::string>& linhas, int maior) {
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (std::string m = motivoLinhaTrevos(linhas[i], maior); !m.empty())
            return "trevo " + std::to_string(i + 1) + " (\"" + std::string(apara(linhas[i])) + "\"): " + m;
    return {};
}

CriterioTrevos saiTotal(CriterioTrevos c, int maior) {
    c.total = std::clamp(c.total, 2, maior);
    c.porBilhete = std::min(c.porBilhete, c.total);
    return c;
}

CriterioTrevos saiPorBilhete(CriterioTrevos c) {
    c.porBilhete = std::min(c.porBilhete, c.total);
    return saiGarantiaCondicao(c);
}

CriterioTrevos saiGarantiaCondicao(CriterioTrevos c) {
    c.condicao = std::min(c.condicao, c.porBilhete);
    c.garantia = std::min(c.garantia, c.condicao);
    return c;
}

std::string FileNameMatriz2(const CriterioTrevos& c) {
    return nomeMatriz2(c.total, c.porBilhete, c.garantia, c.condicao);
}

std::string testacampos2(const InfoMatriz& info) {
    if (info.estado != InfoMatriz::Estado::Lida) return "0";
    const std::string_view l = apara(info.primeiraLinha);
    return std::string(l.substr(0, l.find(' ')));
}

std::vector<std::string> fechamentocompletoem(const std::vector<std::string>& tabela, int porBilhete,
                                              const std::atomic<bool>& parado) {
    std::vector<std::string> r;
    const int n = static_cast<int>(tabela.size());
    if (porBilhete < 1 || porBilhete > n) return r;
    std::vector<int> pos(porBilhete);
    for (int i = 0; i < porBilhete; ++i)
        pos[i] = i + 1;
    do {
        if (parado) break;
        std::string linha;
        for (int p : pos)
            linha += " " + tabela[p - 1];
        r.push_back(ordenabilhete(linha));
    } while (proximaCombinacao(pos, n));
    return r;
}

CargaMatrizTrevos carregaMatrizEm(const std::vector<std::string>& linhas,
                                  const std::vector<std::string>& tabela, int porBilhete,
                                  std::string_view arquivo) {
    CargaMatrizTrevos r;
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        if (apara(linhas[i]).empty()) continue;
        const BilheteMatriz b = bilheteDaMatriz(linhas[i], tabela, "", porBilhete);
        if (b.estado == BilheteMatriz::Estado::Erro) {
            r.bilhetes.clear();
            r.status = mensagemErroLeitura(arquivo);
            return r;
        }
        if (b.estado == BilheteMatriz::Estado::Incompativel) {
            r.bilhetes.clear();
            r.mensagem = mensagemIncompativel(arquivo);
            return r;
        }
        r.bilhetes.push_back(" " + std::string(apara(b.bilhete)));
    }
    return r;
}

} // namespace kembra
