#!/usr/bin/env bash
# Readers refuse what the game cannot have: numbers beyond the pool in closures, trevos beyond the game's,
# a typed result of the wrong size, range or with repeats.
set -u
CLI="$1"
tmp=$(mktemp -d)
srv=
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"
cd "$tmp" || exit 1

# verificar: lines with 61 or 00 are no Mega-Sena tickets; they are counted apart and named.
sete="01 02 03 04 05 06 07"
"$CLI" gerar --numeros "$sete" --marcado 6 --garantia 6 --condicao 6 >ms.txt 2>/dev/null
printf '01 02 03 04 05 61\n00 02 03 04 05 06\n' >>ms.txt
"$CLI" verificar ms.txt --jogo MS --numeros "$sete" --marcado 6 --garantia 6 --condicao 6 --threads 1 >o 2>e ||
  falha "verificar: status ($(cat e))"
grep -qx "Aviso: 2 bilhete(s) com números fora do universo de 1 a 60 ignorado(s):" e || falha "verificar: aviso ($(cat e))"
grep -qx "  linha 8: o número 61 está fora do universo de 1 a 60" e || falha "verificar: linha 8 ($(cat e))"
grep -qx "  linha 9: o número 00 está fora do universo de 1 a 60" e || falha "verificar: linha 9 ($(cat e))"

# +Milionária trevos 7, 98, 99 or repeated never reach the online list, the pool or the slips.
printf '01 05 23 30 41 50\n' >mm.txt
for trevos in "01 07" "98 99" "03 03"; do
  printf '%s\n' "$trevos" >trevos.txt
  for c in "online mm.txt --jogo MM --trevos trevos.txt" "bolao mm.txt --jogo MM --cotas 2 --trevos trevos.txt" \
    "volantes mm.txt --jogo MM --trevos trevos.txt --celulas"; do
    # shellcheck disable=SC2086
    "$CLI" $c >o 2>e
    [ $? -eq 1 ] || falha "trevos '$trevos' em '$c': status"
    grep -q "^Erro: Arquivo de trevos \"trevos.txt\", trevo 1 (\"" e ||
      falha "trevos '$trevos' em '$c': $(cat e)"
    [ -s o ] && falha "trevos '$trevos' em '$c': saída impressa"
  done
done
printf '01 06\n' >trevos.txt
"$CLI" online mm.txt --jogo MM --trevos trevos.txt >/dev/null 2>&1 || falha "trevos válidos: status"

# conferir --resultado: the game's count of numbers, in its pool, without repeats.
ruins=(
  "conferir ms.txt --jogo MS --resultado 01-02"
  "conferir ms.txt --jogo MS --resultado 01-02-03-04-05-99"
  "conferir ms.txt --jogo MS --resultado 01-01-02-03-04-05"
  "conferir ms.txt --jogo MS --resultado 01-02-03-04-05-06-07"
  "conferir ms.txt --jogo QI --resultado 01-02-03-04-81"
)
confereRuins
"$CLI" conferir ms.txt --jogo MS --resultado "01 02 03 04 05 99" >/dev/null 2>e
grep -qx "Erro: --resultado: o número 99 está fora de 01 a 60." e || falha "conferir 99: $(head -1 e)"
"$CLI" conferir ms.txt --jogo MS --resultado "01 02 03 04 05 06" >/dev/null 2>&1 || falha "conferir válido"

[ $falhas -eq 0 ] || exit 1
echo "ok"
