# The commit that a build of a source tree must name, found here with git, find and
# sha256sum, apart from the build's own rule (cmake/source_commit.cmake).
#   expected_commit DIR: in a git checkout HEAD's 40 hex digits, "-dirty" when git shows a
#     change; in an unpacked source archive its COMMIT, "-dirty" when a file differs from
#     its SHA256SUMS, is missing or is not listed there (build folders aside); else nothing.
#   short_commit COMMIT: as --version shows it, seven hex digits and the "-dirty".

expected_commit() {
  local dir commit
  dir=$(cd "$1" && pwd -P)
  if [ "$(git -C "$dir" rev-parse --show-toplevel 2>/dev/null)" = "$dir" ]; then
    commit=$(git -C "$dir" rev-parse HEAD)
    [ -z "$(git -C "$dir" status --porcelain)" ] || commit+=-dirty
  elif [ -f "$dir/COMMIT" ]; then
    commit=$(head -n 1 "$dir/COMMIT")
    if [ "$commit" = "${commit%-dirty}" ]; then
      # Build folders: the top-level build* ones and those holding a CMakeCache.txt.
      local prune=(\( -type d -path './build*' \) -o -path ./.git) cache
      while IFS= read -r -d '' cache; do
        prune+=(-o -path "$(dirname "$cache")")
      done < <(cd "$dir" && find . -name CMakeCache.txt -print0)
      if [ ! -f "$dir/SHA256SUMS" ] ||
        ! (cd "$dir" && sha256sum --quiet --strict -c SHA256SUMS >/dev/null 2>&1) ||
        [ "$(cd "$dir" && find . \( "${prune[@]}" \) -prune -o -type f ! -path ./COMMIT \
          ! -path ./SHA256SUMS -printf '%P\n' | LC_ALL=C sort)" != \
          "$(cut -c 67- "$dir/SHA256SUMS" | LC_ALL=C sort)" ]; then
        commit+=-dirty
      fi
    fi
  else
    commit=
  fi
  echo "$commit"
}

short_commit() {
  echo "${1:0:7}${1#"${1%-dirty}"}"
}
