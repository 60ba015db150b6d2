#!/usr/bin/env bash
# kembra-cli analisar: the nine fields of a set and the table of a closure.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"
cd "$tmp" || exit 1

# 20 results; 10, 11 and 12 hold 01..06.
for i in $(seq 20); do
  if [ "$i" -ge 10 ] && [ "$i" -le 12 ]; then echo " 01 02 03 04 05 06"; else echo " 01 02 03 30 40 50"; fi
done >res.txt
"$CLI" analisar --jogo MS --resultados res.txt --numeros "6 5 4 3 2 1" >o.txt || falha "conjunto: status"
cat >esperado.txt <<'F'
Ocorrências na garantia: 3
Ocorrências na condição: 3
Ocorrências: 3
Ocorrências %: 15,00
Atraso: 8
Maior Atraso: 9
Total de repetições consecutivas: 2
Repetição: 0
Maior repetição consecutiva: 3
F
cmp -s o.txt esperado.txt || falha "conjunto: campos ($(tr '\n' '|' <o.txt))"
# A condition that is not the results' size leaves the selection's fields at zero.
"$CLI" analisar --jogo MS --resultados res.txt --numeros "1 2 3 4 5 6" --condicao 5 | grep -qx 'Ocorrências: 0' ||
  falha "condição diferente analisou"

# Table sorted by "Ocorrências" puts 9 before 10; only tickets meeting the condition with the option.
{
  for i in $(seq 9); do echo " 01 02 03 04 05 06"; done
  for i in $(seq 10); do echo " 11 12 13 14 15 16"; done
} >muitos.txt
printf ' 11 12 13 14 15 16\r\n 01 02 03 04 05 06\r\n 50 51 52 53 54 55\r\n' >f.txt
"$CLI" analisar --jogo MS --resultados muitos.txt --fechamento f.txt --ordena 4 >o.txt 2>e.txt || falha "tabela: status"
[ "$(sed -n 2p o.txt | cut -d';' -f1,4)" = "50 51 52 53 54 55;0" ] || falha "tabela: primeira ($(sed -n 2p o.txt))"
[ "$(sed -n 3p o.txt | cut -d';' -f1,4)" = "01 02 03 04 05 06;9" ] || falha "tabela: 9 antes de 10"
[ "$(sed -n 4p o.txt | cut -d';' -f1,4)" = "11 12 13 14 15 16;10" ] || falha "tabela: 10 por último"
"$CLI" analisar --jogo MS --resultados muitos.txt --fechamento f.txt --somente-condicao >o.txt 2>e.txt
[ "$(wc -l <o.txt)" -eq 3 ] || falha "somente condição: linhas ($(wc -l <o.txt))"
grep -q '^50 51' o.txt && falha "somente condição: bilhete sem ocorrência listado"
grep -qx 'Análises inseridas na tabela. Total de análises : 2' e.txt || falha "somente condição: total"

ruins=(
  "analisar --jogo MS --numeros 1"
  "analisar --jogo MS --resultados res.txt"
  "analisar --jogo MS --resultados res.txt --numeros 1 --fechamento f.txt"
  "analisar --jogo MS --resultados res.txt --numeros 1 --somente-condicao"
)
confereRuins

[ $falhas -eq 0 ] || exit 1
echo "ok"
