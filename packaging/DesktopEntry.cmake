# Writes the desktop entry with the absolute path of the installed launcher in
# its Exec key. Runs at install time, when the prefix is known.

# The path as one quoted argument of an Exec key: inside the quotes '"', '`',
# '$' and '\' take a backslash, the key's string value then doubles every
# backslash, and '%' (a field code) is written '%%'.
function(zbr_exec_argument path out)
  string(REPLACE "\\" "\\\\" quoted "${path}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

function(zbr_write_desktop_entry template launcher output)
  zbr_exec_argument("${launcher}" ZBR_DESKTOP_EXEC)
  configure_file("${template}" "${output}" @ONLY)
endfunction()
