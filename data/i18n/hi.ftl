## The page. English is the source of every message; another language's
## catalogue has the same messages, with the same variables. The program's
## own texts (its prompt, refusal, key help and title) are not here: they
## stay the program's. Numbers come in as the page's language writes them.
## r, x, y, z, t, n, az and el are the program's names and stay as they are.

heading = lorenz: लॉरेंज़ आकर्षक
language = भाषा
view-link = यह दृश्य नए टैब में खोलें
screen =
    .aria-label = लॉरेंज़ आकर्षक की एक कक्षा; तीर कुंजियों से या उस पर खींचकर इसे घुमाएँ
leave =
    .aria-label = पूर्ण स्क्रीन से बाहर निकलें
fold =
    .aria-label = विवरण छिपाएँ

## चित्र के बगल के बटन

button-left = बाएँ
    .aria-label = बाएँ घुमाएँ
button-right = दाएँ
    .aria-label = दाएँ घुमाएँ
button-up = ऊपर
    .aria-label = ऊपर झुकाएँ
button-down = नीचे
    .aria-label = नीचे झुकाएँ
button-new = R
    .aria-label = नई कक्षा (R)
button-start-view = आरंभिक दृश्य
    .aria-label = आरंभिक दृश्य पर लौटें
button-end = समाप्त
    .aria-label = समाप्त करें
button-full = पूर्ण स्क्रीन
    .aria-label = पूर्ण स्क्रीन
button-save = चित्र सहेजें
    .aria-label = चित्र सहेजें

## वह बटन जो और आगे नहीं घुमा सकता

limit-up = ऊपर: सीमा पर है, बिल्कुल किनारे से दृश्य (उन्नयन 0)
limit-down = नीचे: सीमा पर है, z अक्ष के अनुदिश नीचे की ओर दृश्य (उन्नयन { $el })
limit-left = बाएँ: सीमा पर है (दिगंश { $az })
limit-right = दाएँ: सीमा पर है (दिगंश { $az })

## r, पूर्वनिर्धारित मान, और अस्वीकृतियाँ

lesson =
    .aria-label = r, और चित्र का लिंक
draw = बनाएँ
r-slide =
    .aria-label = r, { $rlo } से { $rhi } तक
refused-r = r = { $r } स्वीकार नहीं है: r का मान { $rlo } से { $rhi } तक स्वीकार किया जाता है।
refused-r-empty = खाली r स्वीकार नहीं है: r का मान { $rlo } से { $rhi } तक स्वीकार किया जाता है।
refused-r-second = दूसरे चित्र के लिए r = { $r } स्वीकार नहीं है: r का मान { $rlo } से { $rhi } तक स्वीकार किया जाता है।
refused-r-second-none = दूसरे चित्र के लिए कोई r नहीं दिया गया है: r का मान { $rlo } से { $rhi } तक स्वीकार किया जाता है।
refused-r-sweep = स्वीप के लिए r = { $r } स्वीकार नहीं है: r का मान { $rlo } से { $rhi } तक स्वीकार किया जाता है।
refused-r-sweep-empty = स्वीप के लिए खाली r स्वीकार नहीं है: r का मान { $rlo } से { $rhi } तक स्वीकार किया जाता है।
read-as = “{ $word }” को { $r } पढ़ा गया
preset-19-99 = एक पंख के केंद्र में स्थित स्थिर बिंदु पर जाकर ठहर जाती है
preset-24-74 = कैओस शुरू होता है: कक्षा अब ठहरती नहीं और दोनों पंखों को भर देती है
preset-28 = लॉरेंज़ का अपना मान: तितली, कैओटिक, कभी न दोहराने वाली
preset-99-96 = एक आवर्ती विंडो: एक बंद चक्र, जो एक पंख का एक बार और दूसरे पंख का दो बार चक्कर लगाता है
preset-150 = एक सममित चक्र, जिसके हर ओर दो लूप हैं

## पता

refused-az = az={ $text } स्वीकार नहीं है: दिगंश { $min } से { $max } तक डिग्री की एक पूर्ण संख्या होता है।
refused-el = el={ $text } स्वीकार नहीं है: उन्नयन { $min } से { $max } तक डिग्री की एक पूर्ण संख्या होता है।
refused-t = t={ $text } स्वीकार नहीं है: आरंभ 0 से { $max } तक सेकंड की एक पूर्ण संख्या होता है।
refused-n = n={ $text } स्वीकार नहीं है: नई कक्षाओं की संख्या 0 से { $max } तक की एक पूर्ण संख्या होती है।
many-orbits = आरंभ से { $n } नई कक्षाओं के बाद की कक्षा बनाई जा रही है: इसमें कुछ समय लगेगा।

## स्वीप

sweep-from = r का स्वीप, आरंभ
sweep-to = अंत
sweep = स्वीप
sweep-stop = रोकें

## चलाएँ

play = चलाएँ
pause = विराम
play-at =
    .aria-label = कक्षा के अनुदिश समय
play-time = t = { $t }
play-speed = गति
speed-1 = प्रति सेकंड 1 समय-इकाई
speed-5 = प्रति सेकंड 5 समय-इकाइयाँ
speed-whole = पूरी कक्षा 3 s में
played-whole = पूरी कक्षा बन गई है: { $span } समय-इकाइयाँ।
played-negative = कक्षा t = { $t } तक बनाई गई है; इसका सबसे नया बिंदु उस पंख पर है जहाँ x ऋणात्मक है।
played-positive = कक्षा t = { $t } तक बनाई गई है; इसका सबसे नया बिंदु उस पंख पर है जहाँ x धनात्मक है।

## Record: Play or a Sweep as a video or a GIF

record = रिकॉर्ड करें
record-cancel = रद्द करें
record-of =
    .aria-label = क्या रिकॉर्ड करें
record-play = जो चलाएँ दिखाता है
record-sweep = स्वीप
record-as =
    .aria-label = बनने वाली फ़ाइल
record-video = वीडियो के रूप में
record-gif = GIF के रूप में
record-done =
    .aria-label = रिकॉर्डिंग कितनी हुई
record-made = रिकॉर्ड हुआ: { $frames } फ़्रेम।
record-cancelled = रिकॉर्डिंग रद्द हुई: कोई फ़ाइल नहीं बनी।
record-no-video = यह ब्राउज़र यहाँ वीडियो नहीं बना सकता, इसलिए GIF चुना गया है: फिर से रिकॉर्ड करें दबाएँ।

## दो आरंभ, और ग्राफ़

parting =
    .aria-label = दो आरंभों से निकली कक्षाएँ कैसे अलग होती हैं
parting-never = दो आरंभ: t = 0 पर दोनों कक्षाओं के बीच की दूरी { $first } है; सहेजी गई { $span } समय-इकाइयों में यह दूरी कभी भी { $apart } से अधिक नहीं होती।
parting-at = दो आरंभ: t = 0 पर दोनों कक्षाओं के बीच की दूरी { $first } है; t = { $t } पर यह दूरी पहली बार { $apart } से अधिक होती है।
distance-plot = समय के सापेक्ष दोनों कक्षाओं के बीच की दूरी, { $lo } से { $hi } तक लघुगणकीय पैमाने पर, { $apart } पर एक रेखा के साथ
plots =
    .aria-label = समय के साथ कक्षा, और उसके उच्चिष्ठों का मानचित्र
series-of = समय के सापेक्ष
series-plot = समय के सापेक्ष { $name }, { $span } समय-इकाइयों में: { $lo } से { $hi } तक
series-plot-two = समय के सापेक्ष { $name }, { $span } समय-इकाइयों में: { $lo } से { $hi } तक; साथ में अगले आरंभ का वक्र, बिंदीदार रेखा में
map-plot = z के उच्चिष्ठों का मानचित्र: { $points } बिंदु, हर उच्चिष्ठ अपने पिछले उच्चिष्ठ के सापेक्ष, { $lo } से { $hi } तक
map-plot-none = z के उच्चिष्ठों का मानचित्र: कक्षा में एक बिंदु के लिए भी पर्याप्त उच्चिष्ठ नहीं हैं

## तुलना

r2-now = इस r से तुलना करें
compare = तुलना करें
two-starts = दो आरंभ
compare-off = एक चित्र
picture-r = r = { $r }
picture-r-link = r = { $r }, लिंक का आरंभ
twin-r-next = r = { $r }, अगला आरंभ
twin-title = r = { $r } पर कक्षा, बगल वाले चित्र के साथ घुमाई गई

## चित्र क्या दिखाता है, शब्दों में

caption = r = { $r }, दिगंश { $az }°, उन्नयन { $el }°
caption-compare = r = { $r } और r = { $r2 }, दिगंश { $az }°, उन्नयन { $el }°
caption-starts = r = { $r } दो आरंभों से, n और n + 1, दिगंश { $az }°, उन्नयन { $el }°
described = r = { $r }, दिगंश { $az }° और उन्नयन { $el }° से देखा गया। { $words }
turned = दिगंश { $az }°, उन्नयन { $el }° पर घुमाया गया।
# $times: how many times round; $switches: how many times the orbit changes wing
orbit-settles = कक्षा { $near } के पास के स्थिर बिंदु पर जाकर ठहर जाती है और वहीं रहती है।
orbit-settles-after = कक्षा { $switches } बार पंख बदलती है, फिर { $near } के पास के स्थिर बिंदु पर जाकर ठहर जाती है और वहीं रहती है।
orbit-spirals = कक्षा सर्पिल पथ पर घूमते हुए { $near } के पास के स्थिर बिंदु की ओर बढ़ती है।
orbit-spirals-after = कक्षा { $switches } बार पंख बदलती है, फिर सर्पिल पथ पर घूमते हुए { $near } के पास के स्थिर बिंदु की ओर बढ़ती है।
orbit-cycle-each = कक्षा बंद होकर एक आवर्ती चक्र बन जाती है, जो हर पंख का { $times ->
        [1] एक बार
        [2] दो बार
        [3] तीन बार
        [4] चार बार
       *[other] { $times } बार
    } चक्कर लगाता है और बार-बार दोहराया जाता है।
orbit-cycle-one = कक्षा बंद होकर एक आवर्ती चक्र बन जाती है, जो एक पंख का { $times ->
        [1] एक बार
        [2] दो बार
        [3] तीन बार
        [4] चार बार
       *[other] { $times } बार
    } चक्कर लगाता है और बार-बार दोहराया जाता है।
orbit-cycle-both = कक्षा बंद होकर एक आवर्ती चक्र बन जाती है, जो एक पंख का { $fewer ->
        [1] एक बार
        [2] दो बार
        [3] तीन बार
        [4] चार बार
       *[other] { $fewer } बार
    } और दूसरे पंख का { $more ->
        [1] एक बार
        [2] दो बार
        [3] तीन बार
        [4] चार बार
       *[other] { $more } बार
    } चक्कर लगाता है और बार-बार दोहराया जाता है।
orbit-chaos = कक्षा अपने सहेजे गए { $n } चरणों में कभी नहीं दोहराती: यह कैओटिक है और { $switches } बार पंख बदलती है, लगभग हर { $every } समय-इकाइयों में।
orbit-chaos-never = कक्षा अपने सहेजे गए { $n } चरणों में कभी नहीं दोहराती: यह कैओटिक है और 0 बार पंख बदलती है।

## साझा करें, एम्बेड करें, सहेजें

share = साझा करें
share-copied = लिंक कॉपी हो गया: { $url }
share-copy = यह लिंक कॉपी करें: { $url }
embed = एम्बेड करें
embed-code = इस दृश्य को किसी पाठ्यक्रम पृष्ठ में दिखाने के लिए, यह कोड उसमें चिपकाएँ:
embed-copy = कॉपी करें
embed-copied = एम्बेड कोड कॉपी हो गया है।
embed-selected = एम्बेड कोड चुन लिया गया है: इसे अपने ब्राउज़र से कॉपी करें।
embed-title = lorenz: लॉरेंज़ आकर्षक
save-data = डेटा सहेजें
    .aria-label = डेटा सहेजें: कक्षा के बिंदु और z के उच्चिष्ठ, CSV के रूप में
saved-title = lorenz: { $caption }
no-download = यदि कुछ भी सहेजा नहीं गया, तो यह फ़्रेम डाउनलोड की अनुमति नहीं देता: नीचे दिए गए लिंक से यह दृश्य नए टैब में खोलें।
no-full-screen = यह फ़्रेम पूर्ण स्क्रीन की अनुमति नहीं देता: नीचे दिए गए लिंक से यह दृश्य नए टैब में खोलें।

## ऐप, और प्रोग्राम का अंत

update-ready = एक नया संस्करण तैयार है।
update-now = फिर से लोड करें
ended = lorenz समाप्त हो गया।
ended-status = lorenz समाप्त हो गया (स्थिति { $status })
not-started = lorenz शुरू नहीं हुआ।
cannot-start-policy = lorenz यहाँ शुरू नहीं हो सकता: इस पृष्ठ को उपलब्ध कराने वाली साइट WebAssembly की अनुमति नहीं देती, जिससे चित्र की गणना होती है (इसकी Content-Security-Policy के script-src में 'wasm-unsafe-eval' होना चाहिए)।
could-not-start = lorenz शुरू नहीं हो सका: { $what }
again = फिर से शुरू करें
another = दूसरा r

## चित्र के नीचे की सहायता। <code> वह दिखाता है जो ज्यों-का-त्यों टाइप किया जाता है।

help-what = यह क्या है
help-intro = लॉरेंज़ समीकरणों dx/dt = 10 (y − x), dy/dt = x (r − z) − y, dz/dt = x y − 8/3 z की एक कक्षा: क्षणिक अवस्था के बाद के 30000 बिंदु, जो अक्षों के साथ एक रंगीन रेखा के रूप में बनाए गए हैं। r का मान { $rlo } से { $rhi } तक स्वीकार किया जाता है, और 24.74 से 145 तक का परिसर रोचक है: इससे नीचे कक्षा एक स्थिर बिंदु पर ठहर जाती है, इससे ऊपर एक बंद चक्र पर। r को इनपुट बॉक्स में दें (दशमलव अल्पविराम को बिंदु की तरह पढ़ा जाता है: 99,96 का अर्थ है 99.96), या पते में दृश्य के साथ: <code>index.html?r=28&az={ $iph0 }&el={ $ith0 }</code> (दिगंश −{ $phmax } से { $phmax } और उन्नयन 0 से { $thmax }, पूर्ण डिग्री में); पता दृश्य के साथ बदलता रहता है और आरंभ को बनाए रखता है (<code>t</code>, घड़ी का सेकंड, और <code>n</code>, तब से बनी नई कक्षाएँ), इसलिए एक लिंक हर किसी के लिए वही कक्षा बनाता है। प्रोग्राम चलते समय, चित्र के बगल में r बदला जा सकता है, या किसी दूसरे r के साथ अगल-बगल तुलना की जा सकती है।
help-touch = स्पर्श
help-touch-drag = चित्र को घुमाने के लिए उस पर एक उंगली खींचें: आड़ा खींचना “बाएँ” और “दाएँ” जैसा, ऊपर-नीचे खींचना “ऊपर” और “नीचे” जैसा, उंगली के हर 4 px चलने पर एक डिग्री
help-touch-buttons = बटन: “बाएँ” और “दाएँ” इसे घुमाते हैं, “ऊपर” और “नीचे” इसे झुकाते हैं, R एक नई कक्षा बनाता है, “समाप्त” प्रोग्राम को समाप्त करता है (इसके बाद “फिर से शुरू करें” चित्र वापस लाता है, “दूसरा r” r पूछता है)
help-touch-full = “पूर्ण स्क्रीन” केवल चित्र दिखाता है; उसके कोने का × इससे बाहर निकालता है। “चित्र सहेजें” इसे PNG के रूप में सहेजता है
help-keys = कुंजियाँ (पहले चित्र पर क्लिक करें)
help-keys-turn = बाएँ, दाएँ: दृश्य को z अक्ष के चारों ओर एक डिग्री घुमाएँ (दिगंश −{ $phmax } से { $phmax })
help-keys-tilt = ऊपर, नीचे: एक डिग्री झुकाएँ, किनारे से देखने की ओर या z अक्ष के अनुदिश नीचे देखने की ओर
help-keys-new = R या r: नए सिरे से थोड़ा खिसकाए गए आरंभ से एक नई कक्षा
help-keys-end = Esc, Q या q: प्रोग्राम समाप्त करें (पूर्ण स्क्रीन में Esc पूर्ण स्क्रीन से बाहर निकालता है)
help-keys-drag = या माउस से चित्र को खींचें: हर 4 px पर एक डिग्री, उसी दिशा में जिधर तीर कुंजियाँ इंगित करती हैं
help-keys-buttons = बटन भी यही करते हैं; “समाप्त” प्रोग्राम को समाप्त करता है, “पूर्ण स्क्रीन” केवल चित्र दिखाता है और “चित्र सहेजें” इसे PNG के रूप में सहेजता है।
help-offline = एक बार खुलने के बाद यह पृष्ठ ऑफ़लाइन काम करता है, और ब्राउज़र इसे ऐप के रूप में इंस्टॉल कर सकता है (“होम स्क्रीन में जोड़ें” या “इंस्टॉल करें”)।
app-description = लॉरेंज़ समीकरणों की एक कक्षा, अराजकता की तितली, आपके दिए r के लिए, कुंजियों, बटनों या उँगली से घुमाई जाती है; ऑफ़लाइन काम करती है।
page-description = lorenz आपके दिए गए r के लिए लॉरेंज़ समीकरणों की एक कक्षा, यानी कैओस की तितली, बनाता है और उसे आपकी कुंजियों या उंगली से घुमाता है। एक बार खुलने के बाद यह ऑफ़लाइन काम करता है।

## सुनें: कक्षा ध्वनि के रूप में

listen = सुनें
listen-pause = विराम
listen-at =
    .aria-label = कक्षा पर सुना जा रहा बिंदु; तीर कुंजियाँ इसे कक्षा के अनुदिश आगे-पीछे ले जाती हैं
listen-speed = सुनने की गति
listen-speed-slow = प्रति सेकंड 100 चरण
listen-speed-normal = प्रति सेकंड 1000 चरण
listen-speed-fast = प्रति सेकंड 5000 चरण
listen-volume = आवाज़
listen-said = t = { $t }: x = { $x }, y = { $y }, z = { $z }
listen-none = यह ब्राउज़र ध्वनि नहीं चला सकता।
help-listen = “सुनें” कक्षा को ध्वनि के रूप में बजाता है: सुर की ऊँचाई z के साथ बदलती है, बाएँ-दाएँ की स्थिति x के साथ, और हर बार पंख बदलने पर एक क्लिक सुनाई देता है। चित्र पर L इसे शुरू और बंद करता है; इसके स्लाइडर पर तीर कुंजियाँ कक्षा के अनुदिश आगे-पीछे ले जाती हैं।

## Desktops and installer

desktop-name = लॉरेंज़ आकर्षक
desktop-generic-name = अराजकता दर्शक
desktop-comment = लॉरेंज़ समीकरणों की एक कक्षा खींचें और उसे तीर कुंजियों से घुमाएँ
desktop-keywords = अराजकता;आकर्षक;तितली;अवकल समीकरण;
metainfo-about = प्राचल r का एक मान दिए जाने पर lorenz लॉरेंज़ समीकरणों का समाकलन करता है और एक कक्षा के 30000 बिंदुओं को अक्षों के साथ एक रंगीन रेखा के रूप में एक समांतर प्रक्षेपण में खींचता है, जिसे तीर कुंजियाँ एक बार में एक अंश घुमाती हैं। R थोड़े खिसकाए गए आरंभ से एक नई कक्षा खींचता है।
metainfo-plotter = हर पिक्सेल को प्रोग्राम का अपना रेखा-आलेखक रखता है, इसलिए एक ही कक्षा हर मशीन पर एक ही चित्र देती है। r = 19.99 से, जहाँ कक्षा एक स्थिर बिंदु पर ठहर जाती है, लॉरेंज़ के अपने 28 और उसकी तितली से होते हुए 150 के पास के आवर्ती चक्रों तक, यह दिखाता है कि तंत्र r के साथ कैसे बदलता है:
metainfo-terminal = यह एक टर्मिनल में शुरू होता है, जो r पूछता है।
metainfo-caption-window = r = 28 पर तितली, आरंभिक दृश्य में
metainfo-caption-r28-edge = दोनों पंख साथ-साथ, तीर कुंजियों से घुमाए गए
metainfo-caption-r99-96 = एक आवर्ती खिड़की: r = 99.96 पर एक बंद चक्र

installer-welcome = यह { $name } { $version } स्थापित करता है, जो लॉरेंज़ आकर्षक का एक इंटरैक्टिव दर्शक है, केवल आपके लिए या इस कंप्यूटर पर सभी के लिए।
installer-welcome-next = जारी रखने के लिए आगे पर क्लिक करें।
installer-mode-top = चुनें कि आप { $name } को केवल अपने लिए स्थापित करना चाहते हैं या इस कंप्यूटर के सभी उपयोगकर्ताओं के लिए।
installer-all-users = इस कंप्यूटर का उपयोग करने वाले सभी के लिए स्थापित करें (&A)
installer-current-user = केवल मेरे लिए स्थापित करें (&M)
installer-run = { $name } चलाएँ
installer-desktop-shortcut = डेस्कटॉप शॉर्टकट बनाएँ (&D)
installer-usage = उपयोग
installer-usage-folder = फ़ोल्डर
installer-switch-silent = मौन: स्थापित होने पर स्थिति 0, कुछ न बदलने पर 2
installer-switch-current-user = केवल आपके लिए, आपके अपने प्रोग्राम फ़ोल्डर में
installer-switch-all-users = सभी के लिए, Program Files के अंतर्गत (व्यवस्थापक के रूप में)
installer-switch-replace-other = मौन: पहले दूसरे विकल्प के लिए स्थापित { $name } हटाएँ
installer-switch-allow-older = मौन: नए संस्करण के ऊपर स्थापित करें
installer-switch-folder = फ़ोल्डर: पंक्ति में अंत में, बिना उद्धरण चिह्नों के
installer-switch-help = यह पाठ
installer-un-switch-silent = मौन: हटाए जाने पर स्थिति 0, कुछ न बदलने पर 2
installer-un-switch-mode = केवल आपके लिए की गई स्थापना; /AllUsers: सभी के लिए
installer-un-deployment = परिनियोजन उपकरण ऐप्स और सुविधाएँ में प्रविष्टि का QuietUninstallString चलाते हैं, जो अनइंस्टॉल की प्रतीक्षा करता है और उसकी स्थिति लौटाता है।
installer-busy = { $name } का कोई दूसरा इंस्टॉलर या अनइंस्टॉलर चल रहा है: कुछ नहीं बदला गया। उसके समाप्त होने पर फिर से प्रयास करें।
installer-not-switch = { $switch } इस प्रोग्राम का स्विच नहीं है: कुछ नहीं बदला गया।
installer-both-modes = /CurrentUser और /AllUsers दोनों माँगते हैं: इनमें से एक दें। कुछ नहीं बदला गया।
installer-folder-last = /D= अंत में आना चाहिए: उसके बाद जो आता है वह फ़ोल्डर के रूप में पढ़ा जाता है, { $given }। कुछ नहीं बदला गया।
installer-in-use = { $file } उपयोग में है: { $name } या उसकी कंसोल विंडो खुली है।
installer-in-use-retry = उसे बंद करें, फिर पुनः प्रयास पर क्लिक करें; रद्द करें कुछ नहीं बदलता।
installer-in-use-refused = { $file } उपयोग में है: कुछ नहीं बदला गया
installer-no-marker = { $folder } में उसका नाम बताने वाली कोई { $marker } नहीं है, इसलिए वहाँ कुछ भी { $name } का होना ज्ञात नहीं: कुछ नहीं हटाया गया।
installer-folder-gone = { $folder } अब नहीं है: उसके शॉर्टकट और उसकी प्रविष्टि हटाए जा रहे हैं।
installer-not-removed = { $file } हटाया नहीं जा सका
installer-for-you = केवल आप
installer-for-everyone = सभी
installer-removing = { $whom } के लिए { $name } को { $folder } से हटाया जा रहा है
installer-remove-failed = { $whom } के लिए { $name } को { $folder } से हटाया नहीं जा सका: { $why }
installer-other-mode-silent = { $name } { $whom } के लिए { $other } में स्थापित है: /ReplaceOther पहले उसे हटाता है। कुछ नहीं बदला गया।
installer-newer-silent = { $name } { $installed } स्थापित है, जो { $version } से नया है: /AllowOlder इसे उसके ऊपर स्थापित करता है। कुछ नहीं बदला गया।
installer-other-mode = { $name } पहले से { $whom } के लिए { $other } में स्थापित है। एक स्थापना पर्याप्त है: क्या पहले उसे हटाएँ?
installer-other-mode-no = नहीं से कुछ नहीं बदलता: इसके बजाय { $whom } के लिए स्थापित करने हेतु पीछे पर क्लिक करें।
installer-newer = { $name } { $installed } स्थापित है, जो इस { $version } से नया है। क्या उसके ऊपर { $version } स्थापित करें?
installer-same-names = { $folder } में { $files } हैं पर { $name } की कोई स्थापना नहीं (उसका नाम बताने वाली कोई { $marker } नहीं): { $name } आपकी किसी फ़ाइल को अधिलेखित नहीं करता, इसलिए कुछ नहीं बदला गया। कोई दूसरा फ़ोल्डर चुनें, या उन फ़ाइलों को हटा कर कहीं और रखें।
installer-occupied = { $folder } में पहले से दूसरी फ़ाइलें हैं। { $name } के लिए कोई खाली या नया फ़ोल्डर चुनें।
installer-not-whole = { $folder } पूरा पथ नहीं है: उसकी ड्राइव सहित कोई फ़ोल्डर चुनें, जैसे C:\Tools\{ $name }।
installer-no-drive = { $folder } का उपयोग नहीं किया जा सकता: कोई ड्राइव { $drive } नहीं है।
installer-too-long = { $folder } { $length } वर्ण लंबा है: { $name } और उसका अनइंस्टॉलर केवल अधिकतम { $max } वर्णों के फ़ोल्डर से शुरू होते हैं। कोई छोटा फ़ोल्डर चुनें।
installer-percent = { $folder } में एक से अधिक % है, जिसे Windows की कमांड लाइन एक चर के रूप में पढ़ती है। अधिकतम एक वाला फ़ोल्डर चुनें।
installer-is-file = { $folder } बनाया नहीं जा सकता: { $part } एक फ़ाइल है।
installer-not-writable = { $folder } का उपयोग नहीं किया जा सकता: { $part } में लिखा नहीं जा सकता।
installer-foreign-link = { $shortcut } आपका अपना शॉर्टकट है, { $name } का नहीं, और { $name } आपकी किसी फ़ाइल को अधिलेखित नहीं करता: कुछ नहीं बदला गया। उसका नाम बदलें या उसे हटाएँ, फिर दोबारा स्थापित करें।
installer-own-folder = { $chosen } में पहले से दूसरी फ़ाइलें हैं, जिन्हें { $name } नहीं छूता: यह अपने अलग फ़ोल्डर { $folder } में जाता है।
installer-own-folder-next = आगे बढ़ने के लिए स्थापित करें पर क्लिक करें, या कोई दूसरा फ़ोल्डर चुनें।
installer-move = { $name } { $old } में स्थापित है। क्या इसे { $folder } में ले जाएँ?
installer-move-no = नहीं से कुछ नहीं बदलता: इसे वहीं रखने के लिए { $old } चुनें।
installer-desktop-kept = { $shortcut } आपका अपना शॉर्टकट है, जिसे { $name } जैसा है वैसा छोड़ता है: कोई डेस्कटॉप शॉर्टकट नहीं बनाया गया।
installer-moving = { $name } को { $folder } से { $to } में ले जाया जा रहा है
installer-un-not-installed = { $folder } ऐसा फ़ोल्डर नहीं है जहाँ { $name } स्थापित है: कुछ नहीं हटाया गया।
installer-un-in-place = अनइंस्टॉलर { $folder } से चलते समय (_?=) वहाँ से अपनी ही फ़ाइल नहीं हटा सकता: इसके बजाय ऐप्स और सुविधाएँ में { $name } की प्रविष्टि का QuietUninstallString चलाएँ। कुछ नहीं हटाया गया।
installer-un-no-marker = { $folder } ऐसा फ़ोल्डर नहीं है जहाँ { $name } स्थापित है (उसमें उसका नाम बताने वाली कोई { $marker } नहीं है): कुछ नहीं हटाया गया।

## Words and smaller misses
refused-starts = starts={ $text } स्वीकार नहीं है: केवल starts={ $starts } दिखाया जाता है, यानी चित्र के बगल में अगला आरंभ।
said-sweep = स्वीप r = { $from } से r = { $to } तक चल रहा है।
said-swept = स्वीप r = { $r } पर रुक गया।
said-r = r = { $r } बन गया है।
said-play = चलाना t = { $t } से शुरू है।

## Numbers
tab-numbers = संख्याएँ
numbers-ready = r = { $r } पर संख्याएँ तैयार हैं।
numbers-lyapunov = { $time } के समय पर लियापुनोव घातांक: λ1 = { $l1 }, λ2 = { $l2 }, λ3 = { $l3 }।
numbers-doubling = दो पास-पास की शुरुआतें अलग होती हैं: उनकी दूरी हर { $doubling } समय इकाइयों में दोगुनी हो जाती है।
numbers-no-doubling = पास-पास की शुरुआतों के बीच कोई दूरी नहीं बढ़ती: λ1 शून्य से बड़ा नहीं है।
numbers-dimension = कैप्लन–यॉर्क आयाम: { $dimension }।
numbers-origin = मूल बिंदु
numbers-c-plus = C+
numbers-c-minus = C−
numbers-fixed = स्थिर बिंदु { $name } ({ $x }, { $y }, { $z }): आइगेनमान { $values }; { $stability }।
numbers-stable = स्थायी
numbers-unstable = अस्थायी
numbers-running =
    .aria-label = λ1 का चलता अनुमान, गणना होते ही
numbers-running-time = समय
numbers-running-plot = { $time } के समय पर λ1 का चलता अनुमान: एक समय इकाई के बाद { $first }, अंत में { $last }, { $lo } और { $hi } के बीच।
numbers-diagram =
    .aria-label = कक्षा आरेख, r के सापेक्ष z के उच्चिष्ठ: खींचने के लिए कोई r चुनें
numbers-diagram-value = r = { $r }
numbers-diagram-filling = कक्षा आरेख की गणना हो रही है: r के { $count } मानों में से { $done }।
numbers-diagram-said = कक्षा आरेख: { $rlo } से { $rhi } तक r के { $count } मानों के लिए z के उच्चिष्ठ, z { $lo } से { $hi } तक। अभी खींचे गए r के सबसे पास r = { $r } पर z के { $maxima } उच्चिष्ठ हैं।

## Record where the browser makes no video
record-video-none = वीडियो के रूप में (यह ब्राउज़र इसे नहीं बना सकता)
record-no-video-here = यह ब्राउज़र वीडियो नहीं बना सकता, इसलिए रिकॉर्ड करें एक GIF बनाता है।

## layout
tabs =
    .aria-label = कार्य
tab-view = दृश्य
tab-r = r
tab-time = समय
tab-compare = तुलना
tab-sound = ध्वनि
tab-share = साझा करें
tab-language = भाषा

## plots and lesson pace

speed-2 = प्रति सेकंड 2 समय-इकाइयाँ
sweep-speed = स्वीप की गति
sweep-speed-1 = प्रति सेकंड 1 r
sweep-speed-5 = प्रति सेकंड 5 r
sweep-speed-10 = प्रति सेकंड 10 r
sweep-speed-fast = जितनी तेज़ी से चित्र बने
plot-series-title = समय के सापेक्ष { $name }
plot-whole-title = पूरी कक्षा
plot-this-start = यह आरंभ
plot-next-start = अगला आरंभ
plot-at = t = { $t }, { $name } = { $v }
plot-at-two = t = { $t }, { $name } = { $v }; अगला आरंभ: { $name } = { $w }
plot-map-title = z के उच्चिष्ठों का मानचित्र
plot-map-x = z का उच्चिष्ठ n
plot-map-y = z का उच्चिष्ठ n + 1
plot-map-at = z का उच्चिष्ठ n = { $a }, z का उच्चिष्ठ n + 1 = { $b }
plot-distance-title = दोनों आरंभों के बीच की दूरी
plot-distance-y = दूरी
plot-distance-at = t = { $t }, दूरी = { $d }
