#!/usr/bin/env bash
# kembra-cli matriz: compaction, generation and the independent check, on files as they are stored.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"
campo() { sed -n "s/^$1: //p" "$tmp/o"; }

# k = t = m: every 3-set of 8, written; the same size again is not written.
"$CLI" matriz compactar --v 8 --k 3 --t 3 --m 3 --pasta "$tmp/m" --segundos 5 >"$tmp/o" || falha "trivial: status"
[ "$(campo Bilhetes)" = 56 ] || falha "trivial: 56 bilhetes"
[ "$(campo Gravada)" = sim ] || falha "trivial: gravada"
[ "$(head -1 "$tmp/m/Matriz_8_3_3_3.txt" | tr -d '\r')" = "56 Gerado pelo KEMBRA" ] || falha "trivial: cabeçalho"
"$CLI" matriz compactar --v 8 --k 3 --t 3 --m 3 --pasta "$tmp/m" --segundos 5 >"$tmp/o"
grep -qx 'Arquivo NÃO foi gravado!' "$tmp/o" || falha "trivial: igual não grava"

# A compacted matrix passes the check; without one line it fails with status 1.
"$CLI" matriz compactar --v 10 --k 5 --t 3 --m 5 --pasta "$tmp/m" --segundos 1 --semente 3 >"$tmp/o" || falha "compactar: status"
arq="$tmp/m/Matriz_10_5_3_5.txt"
[ "$(campo Gravada)" = sim ] || falha "compactar: gravada"
[ "$(campo Arquivo)" = Matriz_10_5_3_5.txt ] || falha "compactar: nome"
"$CLI" matriz verificar "$arq" --v 10 --k 5 --t 3 --m 5 >"$tmp/o" || falha "verificar: coberta"
grep -qx 'Matriz 100% coberta.' "$tmp/o" || falha "verificar: texto"
sed '2d' "$arq" >"$tmp/falta.txt"
"$CLI" matriz verificar "$tmp/falta.txt" --v 10 --k 5 --t 3 --m 5 >"$tmp/o"
[ $? -eq 1 ] || falha "verificar: falta um bilhete, status"
[ "$(campo 'Sem garantia')" -gt 0 ] || falha "verificar: conjuntos curtos"

# A header that miscounts the tickets is reported and fails the check; the tickets read are counted.
{ printf '5 Gerado pelo KEMBRA\r\n'; tail -n +2 "$arq"; } >"$tmp/cab.txt"
n=$(($(wc -l <"$arq") - 1))
"$CLI" matriz verificar "$tmp/cab.txt" --v 10 --k 5 --t 3 --m 5 >"$tmp/o"
[ $? -eq 1 ] || falha "cabeçalho errado: status"
grep -qx "O cabeçalho da matriz indica 5 bilhete(s), mas o arquivo tem $n." "$tmp/o" || falha "cabeçalho errado: aviso"
[ "$(campo Bilhetes)" = "$n" ] || falha "cabeçalho errado: bilhetes contados"
# The compactor decides by those tickets: an equal list under a header claiming more is not "smaller".
mkdir "$tmp/cab"
{ printf '60 Gerado pelo KEMBRA\r\n'; tail -n +2 "$tmp/m/Matriz_8_3_3_3.txt"; } >"$tmp/cab/Matriz_8_3_3_3.txt"
"$CLI" matriz compactar --v 8 --k 3 --t 3 --m 3 --pasta "$tmp/cab" --segundos 5 >"$tmp/o" 2>"$tmp/e"
grep -qx 'Arquivo NÃO foi gravado!' "$tmp/o" || falha "cabeçalho maior: gravou lista igual"
grep -q "indica 60 bilhete(s), mas o arquivo tem 56" "$tmp/e" || falha "cabeçalho maior: aviso"

# A stored matrix lacking coverings is completed and written although larger.
printf '1 Alguém\r\n01 02 03 04 05\r\nlixo\r\n' >"$tmp/m/Matriz_10_5_3_5.txt"
"$CLI" matriz compactar --v 10 --k 5 --t 3 --m 5 --pasta "$tmp/m" --segundos 1 >"$tmp/o" 2>"$tmp/e"
[ "$(campo Gravada)" = sim ] || falha "incompleta: gravada"
grep -q '1 linha(s) da matriz ignorada' "$tmp/e" || falha "incompleta: linha ruim avisada"
"$CLI" matriz verificar "$arq" --v 10 --k 5 --t 3 --m 5 >/dev/null || falha "incompleta: coberta depois"

# --nao-gravar and the intensive search.
"$CLI" matriz compactar --v 12 --k 6 --t 4 --m 6 --pasta "$tmp/m" --segundos 2 --intensiva --nao-gravar --semente 2 >"$tmp/o"
[ "$(campo Gravada)" = não ] || falha "não gravar"
[ ! -e "$tmp/m/Matriz_12_6_4_6.txt" ] || falha "não gravar: arquivo criado"
[ "$(campo Bilhetes)" -le 7 ] || falha "intensiva: 12/6/4/6 em até 7 bilhetes"

# Beyond 60,000 tickets the intensive search gives way to the plain passes, and says so; ten seconds let a
# sanitizer build finish its first pass.
"$CLI" matriz compactar --v 12 --k 6 --t 5 --m 6 --premios 999 --intensiva --segundos 10 --nao-gravar \
  --pasta "$tmp/m" --semente 1 >"$tmp/o" 2>"$tmp/e"
grep -q 'Busca intensiva indisponível.*usada a compactação simples' "$tmp/e" || falha "intensiva grande: aviso"
[ "$(campo Bilhetes)" -lt "$(campo 'Máximo gerado')" ] || falha "intensiva grande: nada compactado"

# Generator: parameters normalised, file written and covered; a second run not smaller is not written.
"$CLI" matriz cobertura --v 15 --k 15 --t 4 --m 7 --pasta "$tmp/m" --semente 1 >"$tmp/o" 2>"$tmp/e"
grep -q 'v 15, k 14, t 4, m 15' "$tmp/e" || falha "cobertura: normalização"
"$CLI" matriz cobertura --v 15 --k 6 --t 4 --m 7 --pasta "$tmp/m" --semente 1 >"$tmp/o" || falha "cobertura: status"
[ "$(campo Gravada)" = sim ] || falha "cobertura: gravada"
"$CLI" matriz verificar "$tmp/m/Matriz_15_6_4_7.txt" --v 15 --k 6 --t 4 --m 7 >/dev/null || falha "cobertura: coberta"
"$CLI" matriz cobertura --v 15 --k 6 --t 4 --m 7 --pasta "$tmp/m" --semente 1 >"$tmp/o"
[ "$(campo Gravada)" = não ] || falha "cobertura: mesmo tamanho não grava"

# "verificar" counts prizes (one ticket of 5 hits is 5 prizes of 4), a stored matrix distinct tickets: the
# refusal to store says why the 100 % above does not suffice.
echo "01 02 03 04 05" >"$tmp/premios.txt"
"$CLI" verificar "$tmp/premios.txt" --numeros "01 02 03 04 05" --marcado 5 --garantia 4 --condicao 5 --premios 2 \
  --completar --salvar-matriz --pasta-matrizes "$tmp/pm" >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "prêmios: status"
grep -q 'Cobertura 1 em 1 ' "$tmp/o" || falha "prêmios: cobertura $(cat "$tmp/o")"
grep -q '1 de 1 conjuntos de 5 posições sem 2 bilhete(s) com 4 acerto(s)' "$tmp/e" || falha "prêmios: $(cat "$tmp/e")"
grep -q 'A verificação soma prêmios.*exige 2 bilhetes distintos' "$tmp/e" || falha "prêmios: explicação"
[ ! -e "$tmp/pm/Matriz_5_5_4_5_2.txt" ] || falha "prêmios: gravada"

# Bad arguments.
for r in "matriz" "matriz girar" "matriz compactar --v 12 --k 6 --t 4" "matriz compactar --v 61 --k 6 --t 4 --m 6" \
  "matriz verificar --v 12 --k 6 --t 4 --m 6"; do
  # shellcheck disable=SC2086
  "$CLI" $r >/dev/null 2>"$tmp/e"
  [ $? -eq 2 ] || falha "'$r': status"
done

[ $falhas -eq 0 ] && echo "OK" || exit 1
