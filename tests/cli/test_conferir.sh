#!/usr/bin/env bash
# kembra-cli conferir: typed, loaded and simulated results, the contest's prizes, the real history.
set -u
CLI="$1"
DADOS="$(cd "$(dirname "$0")/../data" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"
cd "$tmp" || exit 1

printf '// Fechamento\r\n 01 02 03 04 05 06\r\n 04 05 30 33 41 52\r\n 10 20 30 40 50 60\r\n' >ms.txt

# The real history gives the same report on one and two threads.
"$CLI" conferir ms.txt --jogo MS --resultados "$DADOS/historicos/megasena.csv" --garantia 4 --threads 1 >um.txt ||
  falha "histórico: status"
"$CLI" conferir ms.txt --jogo MS --resultados "$DADOS/historicos/megasena.csv" --garantia 4 --threads 2 >dois.txt
cmp -s um.txt dois.txt || falha "histórico: 1 e 2 threads diferem"
grep -qx 'Quantidade de combinações para conferência: 2.954' um.txt || falha "histórico: contagem"
grep -qx '1 acerto(s) de 6 ponto(s)' um.txt || falha "histórico: o concurso 1 acertado"

# A typed result valued with a stored contest; 5 hits at the second tier.
mkdir Concursos
printf '2913\r\n11/09/2025\r\n\r\n04 05 30 33 41 60\r\n0\r\n0\r\n22\r\n62315.01\r\n1539\r\n1468.33\r\n' >Concursos/MS_2913.txt
for _ in 1 2 3 4 5 6 7 8; do printf '0\r\n' >>Concursos/MS_2913.txt; done
"$CLI" conferir ms.txt --jogo MS --resultado "4 5 30 33 41 60" --concurso 2913 --detalhar ">= 5" >o.txt ||
  falha "digitado: status"
grep -qx '1 acerto(s) de 5 ponto(s) = R\$ 62.315,01' o.txt || falha "digitado: valor da quina"
grep -qx 'Lucro provável de: R\$ 62.297,01' o.txt || falha "digitado: lucro"
grep -qx '2º bilhete ->  04 05 30 33 41 52' o.txt || falha "digitado: detalhe"
grep -q '^1º bilhete' o.txt && falha "digitado: detalhe lista 2 acertos"
"$CLI" conferir ms.txt --jogo MS --resultado "4 5 30 33 41 60" --concurso 9999 >/dev/null 2>e.txt &&
  falha "concurso ausente aceito"

# Simulations repeat with a seed; the header tells the mode.
"$CLI" conferir ms.txt --jogo MS --simular 200 --variaveis 4 --semente 9 >s1.txt || falha "simular: status"
"$CLI" conferir ms.txt --jogo MS --simular 200 --variaveis 4 --semente 9 --threads 2 >s2.txt
cmp -s s1.txt s2.txt || falha "simular: semente não repete"
head -1 s1.txt | grep -qx 'Simulado com 4 número(s) aleatório(s) entre 15 número(s) variável(eis) selecionado(s).' ||
  falha "simular: cabeçalho ($(head -1 s1.txt))"
"$CLI" conferir ms.txt --jogo MS --simular 5 --todos --semente 1 | head -1 |
  grep -qx 'Simulado com 6 número(s) quaisquer entre 60 número(s) da modalidade lotérica selecionada.' ||
  falha "simular todos: cabeçalho"

# Bad lines are counted, not fatal.
printf ' 01 02 03 04 05 06\r\n 01 02 xx\r\n' >ruim.txt
printf ' 01 02 03 04 05 06\r\n\r\n1;2;3\r\n' >res.txt
"$CLI" conferir ruim.txt --jogo MS --resultados res.txt >o.txt || falha "linhas ruins: status"
grep -qx '2 linha(s) ignorada(s)' o.txt || falha "linhas ruins: contagem"

# +Milionária needs six numbers and two trevos; an empty closure is refused.
"$CLI" conferir ms.txt --jogo MM --resultado "1 2 3 4 5 6" --trevos "1" >/dev/null 2>e.txt && falha "+Milionária incompleta aceita"
grep -qx 'Complete os 6 números e os 2 trevos para poder conferir.' e.txt || falha "+Milionária: mensagem"
printf ' 01 02\r\n 01 03\r\n' >trevos.txt
"$CLI" conferir ms.txt --jogo MM --resultado "1 2 3 4 5 6" --trevos "1 2" --lista-trevos trevos.txt >o.txt ||
  falha "+Milionária: status"
grep -qx '1 acerto(s) de 6 ponto(s) com 2 trevo(s)' o.txt || falha "+Milionária: contadores"
# Trevos the game cannot draw are refused with the line and the reason, as a list or in the closure file.
while IFS='|' read -r arquivo conteudo esperado; do
  printf "$conteudo" >tv.txt
  if [ "$arquivo" = lista ]; then
    "$CLI" conferir ms.txt --jogo MM --resultado "1 2 3 4 5 6" --trevos "1 2" --lista-trevos tv.txt >o.txt 2>e.txt
  else
    "$CLI" conferir tv.txt --jogo MM --resultado "1 2 3 4 5 6" --trevos "1 2" >o.txt 2>e.txt
  fi
  [ $? -eq 2 ] || falha "trevos '$conteudo': status"
  grep -qxF "Erro: Arquivo de trevos \"tv.txt\", $esperado" e.txt || falha "trevos '$conteudo': $(cat e.txt)"
  [ -s o.txt ] && falha "trevos '$conteudo': conferiu"
done <<'CASOS'
lista| 01 02\r\n 01 07\r\n|trevo 2 ("01 07"): o trevo 07 está fora de 1 a 6.
lista| 98 99\r\n|trevo 1 ("98 99"): o trevo 98 está fora de 1 a 6.
lista| 01 02\r\n 03 03\r\n|trevo 2 ("03 03"): o trevo 03 está repetido.
lista| 05\r\n|trevo 1 ("05"): um bilhete tem ao menos 2 trevos diferentes.
lista| 01 xx\r\n|trevo 1 ("01 xx"): "xx" não é um trevo.
lista| 01 02 03 04 05 06\r\nMM 01 07\r\n|trevo 1 ("01 07"): o trevo 07 está fora de 1 a 6.
fechamento| 01 02 03 04 05 06\r\nMM 02 03\r\nMM 00 03\r\n|trevo 2 ("03 00"): o trevo 00 está fora de 1 a 6.
CASOS
printf '// nada\r\n' >vazio.txt
"$CLI" conferir vazio.txt --jogo MS --resultado "1 2 3 4 5 6" >/dev/null 2>e.txt && falha "fechamento vazio aceito"
grep -qx 'Gere ou abra algum fechamento antes para poder conferir/simular.' e.txt || falha "vazio: mensagem"

# Tickets as gerar prints them, without the leading blank, read as the window opens them.
printf '01 02 03 04 05 06\r\n04 05 30 33 41 52\r\n' >gerado.txt
"$CLI" conferir gerado.txt --jogo MS --simular 3 --semente 1 >o.txt || falha "sem branco: simular status"
grep -qx 'Quantidade de combinações para conferência: 3' o.txt || falha "sem branco: sorteios $(tr '\n' '|' <o.txt)"
"$CLI" conferir gerado.txt --jogo MS --resultado "4 5 30 33 41 60" --detalhar ">= 5" >o.txt ||
  falha "sem branco: digitado status"
grep -qx 'Número(s) acertado(s) ->  04 05 30 33 41' o.txt || falha "sem branco: acertados"
grep -qx 'Custo provável do jogo: R\$ 12,00' o.txt || falha "sem branco: custo $(tr '\n' '|' <o.txt)"
grep -q '^Prejuízo provável de: ' o.txt || falha "sem branco: prejuízo"
printf 'MM 01 02\r\n01 02 03 04 05 06\r\n01 02 03 04 05 07\r\n' >mm.txt
"$CLI" conferir mm.txt --jogo MM --simular 4 --semente 2 >o.txt || falha "+Milionária sem branco: status"
soma=$(grep ' trevo(s)$' o.txt | awk '{s += $1} END {print s}')
[ "$soma" = 8 ] || falha "+Milionária sem branco: 2 bilhetes x 4 sorteios, veio $soma"
head -1 o.txt | grep -qx 'Simulado com 6 número(s) aleatório(s) entre 7 número(s) variável(eis) selecionado(s).' ||
  falha "+Milionária sem branco: sorteio sem os números do fechamento ($(head -1 o.txt))"
printf ' 01 02 03 04 05 06 01 02\r\n01 02 03 04 05 07 01 03\r\n' >mmres.txt
"$CLI" conferir mm.txt --jogo MM --resultados mmres.txt >o.txt || falha "+Milionária sem branco: resultados status"
grep -q 'ignorada' o.txt && falha "+Milionária sem branco: resultado sem branco ignorado"
grep -qx '1 acerto(s) de 6 ponto(s) com 2 trevo(s)' o.txt || falha "+Milionária sem branco: resultado sem branco"

# Nothing usable to check is an error, never a guarantee.
printf 'a b c\r\n' >lixo.txt
printf 'x y\r\n' >lixores.txt
for caso in "lixo.txt --resultado 1-2-3-4-5-6|Nenhum bilhete válido no fechamento: nada foi conferido." \
  "ms.txt --resultados lixores.txt|Nenhum resultado válido para conferir: nada foi conferido." \
  "lixo.txt --simular 3|Nenhum bilhete válido no fechamento: nada foi conferido."; do
  # shellcheck disable=SC2086
  "$CLI" conferir ${caso%%|*} --jogo MS >o.txt 2>e.txt && falha "nada conferido aceito: ${caso%%|*}"
  grep -qx "${caso#*|}" e.txt || falha "nada conferido: mensagem de ${caso%%|*}: $(cat e.txt)"
  grep -q 'Garantia' o.txt && falha "nada conferido: garantia em ${caso%%|*}"
done

ruins=(
  "conferir ms.txt --jogo MS"
  "conferir ms.txt --jogo MS --resultado 1 --simular 2"
  "conferir --jogo MS --resultado 1"
  "conferir ms.txt --jogo MS --simular 0"
  "conferir ms.txt --jogo MS --resultado 1 --detalhar 4"
  "conferir ms.txt --jogo MS --simular 2 --todos --variaveis 3"
)
confereRuins

[ $falhas -eq 0 ] || exit 1
echo "ok"
