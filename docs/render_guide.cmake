# Renders a Markdown guide to a whole HTML page: cmark-gfm's body (tables on)
# in a page whose title is the guide's first heading.
#   cmake -DCMARK=cmark-gfm -DSOURCE=guide.md -DOUTPUT=guide.html -P render_guide.cmake
# The style rules stand in the page; with -DSTYLESHEET=guide.css they go to
# that file beside it instead, for a site whose Content-Security-Policy
# allows no inline style. -DICON=zantrel.svg names the page's icon (a site's
# browser asks for one).
execute_process(COMMAND ${CMARK} --extension table --to html ${SOURCE}
  OUTPUT_VARIABLE body
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not render ${SOURCE}")
endif()
file(STRINGS ${SOURCE} heading REGEX "^# " LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# " "" title "${heading}")
# Plain rules that a browser and Qt's text browser both follow.
set(style "body { font-family: 'AR PL UMing CN', 'SimSun', '宋体', sans-serif; line-height: 1.5; max-width: 52em; margin: 1em auto; padding: 0 1em; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #999999; padding: 2px 6px; }
th { background-color: #EEEEEE; }
pre { background-color: #F4F4F4; padding: 6px; font-family: 'Inconsolata', 'AR PL UMing CN', monospace; }
code { font-family: 'Inconsolata', 'AR PL UMing CN', monospace; }
")
if(STYLESHEET)
  get_filename_component(folder ${OUTPUT} DIRECTORY)
  file(WRITE ${folder}/${STYLESHEET} "${style}")
  set(style_element "<link rel=\"stylesheet\" href=\"${STYLESHEET}\">")
else()
  set(style_element "<style>\n${style}</style>")
endif()
if(ICON)
  string(APPEND style_element "\n<link rel=\"icon\" href=\"${ICON}\" type=\"image/svg+xml\">")
endif()
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"zh-CN\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
${style_element}
</head>
<body>
${body}</body>
</html>
")
